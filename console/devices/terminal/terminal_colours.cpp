#include "terminal_colours.hpp"

namespace console {
namespace {

// EGA order (black, blue, green, cyan, red, magenta, brown, grey) in ANSI numbers.
constexpr short ansi_of_ega[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// The EGA hue that stands in for a bright foreground on its own dark hue.
constexpr int stand_in_on[8] = {7, 3, 3, 7, 6, 4, 4, 0};

}  // namespace

TerminalColours terminal_colours(int foreground, int background, int terminal_colour_count) {
  foreground &= 15;
  background &= 15;
  if (terminal_colour_count >= 16) {
    auto ansi = [](int ega) { return static_cast<short>(ansi_of_ega[ega & 7] + (ega >= 8 ? 8 : 0)); };
    return {ansi(foreground), ansi(background), false};
  }
  int hue = foreground & 7;
  if (foreground != background && hue == (background & 7)) hue = stand_in_on[background & 7];
  return {ansi_of_ega[hue], ansi_of_ega[background & 7], foreground >= 8};
}

}  // namespace console
