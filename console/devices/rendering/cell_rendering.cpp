#include "cell_rendering.hpp"

#include <langinfo.h>

#include <algorithm>
#include <cstring>

#include "plot_surface.hpp"
#include "text_screen.hpp"

namespace console {
namespace {

constexpr char32_t braille_blank = 0x2800;

// The dot row of each of a cell's 14 pixel rows: rows 3 and 10 straddle two
// dot areas and go to the outer one, so the cell's dots stay symmetric.
constexpr int dot_row_of_pixel_row[cell_height] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
// The braille bit of each dot, by dot row and dot column.
constexpr unsigned braille_bit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

DisplayCell text_cell(const Cell& cell) {
  return DisplayCell{static_cast<char32_t>(static_cast<unsigned char>(cell.ch)), cell.foreground, cell.background};
}

DisplayCell plot_cell(const PlotSurface& plot, int page, int row, int column, PlotGlyphs glyphs) {
  const auto background = static_cast<std::uint8_t>(plot.background());
  const PlotChar& printed = plot.character(page, row, column);
  // A label with a data dot drawn over it shows in reverse, the dot's
  // colour behind the character, so that neither the label nor the dot is
  // lost. Text printed after the drawing simply covers it.
  if (printed.ch != '\0' && printed.ch != ' ') {
    const auto glyph = static_cast<char32_t>(static_cast<unsigned char>(printed.ch));
    if (printed.drawn_over != 0) return DisplayCell{glyph, background, printed.drawn_over};
    return DisplayCell{glyph, printed.colour, background};
  }
  unsigned dots = 0;
  int colour = 0;
  const int left = (column - 1) * cell_width;
  const int top = (row - 1) * cell_height;
  for (int y = 0; y < cell_height; ++y) {
    for (int x = 0; x < cell_width; ++x) {
      const int pixel = plot.pixel(page, left + x, top + y);
      if (pixel == 0) continue;
      dots |= braille_bit[dot_row_of_pixel_row[y]][x / 4];
      if (pixel > colour) colour = pixel;
    }
  }
  if (dots == 0) return DisplayCell{U' ', static_cast<std::uint8_t>(plot.foreground()), background};
  const char32_t glyph = glyphs == PlotGlyphs::braille ? braille_blank + dots : static_cast<char32_t>(ascii_shade(dots));
  return DisplayCell{glyph, static_cast<std::uint8_t>(colour), background};
}

}  // namespace

DisplayGrid render(const ScreenState& picture, PlotGlyphs glyphs) {
  DisplayGrid grid;
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      grid[static_cast<std::size_t>((row - 1) * screen_columns + column - 1)] =
          picture.plot != nullptr ? plot_cell(*picture.plot, picture.plot->visual_page(), row, column, glyphs)
                                  : text_cell(picture.text->cell(row, column));
    }
  }
  return grid;
}

// A stroke reads as a stroke: one dot row as a dash (an underscore at the
// bottom), one dot column as a bar, a full row with a column of three or
// four as a cross; a lone dot as a dot or an apostrophe; anything else as a
// colon when sparse and a hash when dense.
char ascii_shade(unsigned dots) {
  int count = 0;
  unsigned rows = 0;      // bit r: dot row r has a lit dot
  unsigned full_rows = 0; // bit r: both dots of row r are lit
  int column_length[2] = {0, 0};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 2; ++c) {
      if ((dots & braille_bit[r][c]) == 0) continue;
      ++count;
      ++column_length[c];
      rows |= 1u << r;
    }
    if ((dots & braille_bit[r][0]) != 0 && (dots & braille_bit[r][1]) != 0) full_rows |= 1u << r;
  }
  if (count == 0) return ' ';
  if (count == 1) return rows >= 4 ? '.' : '\'';
  if ((rows & (rows - 1)) == 0) return rows == 8 ? '_' : '-';
  if (column_length[0] == 0 || column_length[1] == 0) return '|';
  if (count >= 7) return '#';
  if (full_rows != 0 && std::max(column_length[0], column_length[1]) >= 3) return '+';
  return count <= 3 ? ':' : '#';
}

PlotGlyphs locale_plot_glyphs() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0 ? PlotGlyphs::braille : PlotGlyphs::ascii;
}

}  // namespace console
