/*
 * Turns the text of the graphics setting into a forced mode by exact, case-sensitive comparison;
 * an unknown name gives no mode but an error text, while null or empty gives neither.
 */
#include "graphics_mode.hpp"

namespace console {

std::optional<GraphicsMode> graphics_mode_named(std::string_view name) {
  if (name == "kitty") return GraphicsMode::kitty;
  if (name == "sixel") return GraphicsMode::sixel;
  if (name == "braille") return GraphicsMode::braille;
  if (name == "ascii") return GraphicsMode::ascii;
  return std::nullopt;
}

GraphicsSetting graphics_setting(const char* value) {
  if (value == nullptr || *value == '\0') return {};
  if (const std::optional<GraphicsMode> mode = graphics_mode_named(value)) return {mode, {}};
  return {std::nullopt, "FOURIER_LAB_GRAPHICS must be kitty, sixel, braille or ascii"};
}

}  // namespace console
