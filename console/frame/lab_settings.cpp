/*
 * Reads the locale, the graphics choice and the code path in that order, and returns at the first
 * invalid value with its message in error. The settings are then only partly filled, so callers
 * must check error before using them.
 */
#include "lab_settings.hpp"

#include <clocale>
#include <cstdlib>

#include "code_path.hpp"

namespace console {

SettingsRead read_lab_settings() {
  SettingsRead read;
  // Must come before locale_plot_glyphs: until this call a C program runs in the "C" locale,
  // whatever the environment says.
  std::setlocale(LC_ALL, "");
  read.settings.glyphs = locale_plot_glyphs();

  const GraphicsSetting graphics = graphics_setting(std::getenv(graphics_variable));
  if (!graphics.error.empty()) {
    read.error = graphics.error;
    return read;
  }
  read.settings.forced_graphics = graphics.forced;

  const fft::CodePathSetting& code_path = fft::code_path_setting();
  if (!code_path.known) {
    read.error = "LAB_CODE_PATH must be sse2, avx2 or avx512";
    return read;
  }
  // A known path that the processor cannot run is a note, not an error, so the run goes on.
  if (code_path.lowered)
    read.settings.code_path_note = std::string("LAB_CODE_PATH=") + code_path.value +
                                   ": this processor cannot run it; " +
                                   std::string(fft::code_path_name(code_path.used)) + " is used";
  return read;
}

}  // namespace console
