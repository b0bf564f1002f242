/*
 * Flattens a grid of cells into UTF-8 text, judging blanks by glyph alone, so a space on a
 * coloured background is trimmed like any other.
 */
#include "grid_text.hpp"

namespace console {

// Picks one to four bytes by the size of the code point; U+2809, for example, becomes E2 A0 89.
void append_utf8(std::string& out, char32_t glyph) {
  if (glyph < 0x80) {
    out += static_cast<char>(glyph);
  } else if (glyph < 0x800) {
    out += static_cast<char>(0xC0 | (glyph >> 6));
    out += static_cast<char>(0x80 | (glyph & 0x3F));
  } else if (glyph < 0x10000) {
    out += static_cast<char>(0xE0 | (glyph >> 12));
    out += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (glyph & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (glyph >> 18));
    out += static_cast<char>(0x80 | ((glyph >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((glyph >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (glyph & 0x3F));
  }
}

std::string grid_text(const DisplayGrid& grid) {
  std::string out;
  std::size_t kept = 0;  // length of out up to the last non-empty row
  for (int row = 0; row < screen_rows; ++row) {
    int last = screen_columns;
    while (last > 0 && grid[static_cast<std::size_t>(row * screen_columns + last - 1)].glyph == U' ') --last;
    for (int column = 0; column < last; ++column)
      append_utf8(out, grid[static_cast<std::size_t>(row * screen_columns + column)].glyph);
    out += '\n';
    // Taken after the newline, so the text ends with the last non-empty row's line break; an
    // all-blank grid leaves 0 and gives an empty string.
    if (last > 0) kept = out.size();
  }
  out.resize(kept);
  return out;
}

}  // namespace console
