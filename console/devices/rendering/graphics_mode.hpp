#pragma once
// How the terminal shows the plot surface: as a picture (kitty graphics or
// sixel) where the terminal can show one, else as braille or ASCII cells.

#include <optional>
#include <string_view>

#include "cell_rendering.hpp"

namespace console {

enum class GraphicsMode { kitty, sixel, braille, ascii };

// The environment variable that forces a mode without asking the terminal.
inline constexpr char graphics_variable[] = "FOURIER_LAB_GRAPHICS";

// "kitty", "sixel", "braille" or "ascii"; nothing for any other name.
std::optional<GraphicsMode> graphics_mode_named(std::string_view name);

struct GraphicsSetting {
  std::optional<GraphicsMode> forced;  // nothing: ask the terminal
  std::string_view error;              // set when the variable's value is not a mode
};

// Reads FOURIER_LAB_GRAPHICS; unset or empty means ask the terminal.
GraphicsSetting graphics_setting(const char* value);

inline bool shows_pictures(GraphicsMode mode) { return mode == GraphicsMode::kitty || mode == GraphicsMode::sixel; }

inline PlotGlyphs cell_glyphs(GraphicsMode mode, PlotGlyphs text_glyphs) {
  if (mode == GraphicsMode::braille) return PlotGlyphs::braille;
  if (mode == GraphicsMode::ascii) return PlotGlyphs::ascii;
  return text_glyphs;
}

}  // namespace console
