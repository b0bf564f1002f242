#pragma once
// The screen as a grid of terminal cells: the text screen as it is, the plot
// surface with braille (or ASCII) dots standing for its pixels.

#include <array>
#include <cstdint>

#include "character_grid.hpp"
#include "screen_state.hpp"

namespace console {

// One cell as a device draws it: a character (a braille pattern on the plot
// surface) in a foreground colour on a background colour.
struct DisplayCell {
  char32_t glyph = U' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
};

using DisplayGrid = std::array<DisplayCell, screen_rows * screen_columns>;

// How the pixels of a plot cell are shown: one braille character of 2x4
// dots, or, where the locale cannot show braille, one ASCII character that
// shades the same dots.
enum class PlotGlyphs { braille, ascii };

// A plot cell shows its printed character, if it has one that is not a
// blank; otherwise its 8x14 pixels as 2x4 dots, each standing for 4 pixels
// across and pixel rows 0-3, 4-6, 7-9 or 10-13, lit when any of them is not
// colour 0. The dots take the highest colour number among their pixels (the
// suite draws its data brighter than its frames) on the background colour.
DisplayGrid render(const ScreenState& picture, PlotGlyphs glyphs = PlotGlyphs::braille);

// The ASCII character that stands for a braille dot pattern (bit 0x01 the
// top left dot, as in the braille block of Unicode).
char ascii_shade(unsigned dots);

// Whether the locale's character set can show braille (it is UTF-8).
PlotGlyphs locale_plot_glyphs();

}  // namespace console
