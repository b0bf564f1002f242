#pragma once
// The suite's settings from the environment, read and checked in this one
// place for the programs and the launcher alike: how the plot surface is
// shown (FOURIER_LAB_GRAPHICS), the glyphs the locale allows (LC_ALL,
// LC_CTYPE, LANG) and the engines' code path (LAB_CODE_PATH). TERM is the
// device choice's, which asks what the terminal can do before anything else.

#include <optional>
#include <string>

#include "cell_rendering.hpp"
#include "graphics_mode.hpp"

namespace console {

struct LabSettings {
  std::optional<GraphicsMode> forced_graphics;  // nothing: the terminal is asked
  PlotGlyphs glyphs = PlotGlyphs::braille;      // braille in a UTF-8 locale, else ASCII
  // Said on standard error before the run: a code path this processor cannot run, lowered.
  std::string code_path_note;
};

struct SettingsRead {
  LabSettings settings;
  std::string error;  // a value that is not valid: status 2, nothing runs
};

// Takes the locale from the environment, then reads the rest.
SettingsRead read_lab_settings();

}  // namespace console
