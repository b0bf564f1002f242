#pragma once
// What a device is given to show: the current screen and the cursor.

#include <array>
#include <cstdint>

#include "character_grid.hpp"
#include "text_screen.hpp"

namespace console {

struct Picture {
  const TextScreen* text = nullptr;
  int cursor_row = 1;
  int cursor_column = 1;  // 81 while a wrap is pending
  bool cursor_visible = false;
};

// One cell as a device draws it: a character (a braille pattern on the plot
// surface) in a foreground colour on a background colour.
struct DisplayCell {
  char32_t glyph = U' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
};

using DisplayGrid = std::array<DisplayCell, screen_rows * screen_columns>;

DisplayGrid render(const Picture& picture);

// The rows of the grid as UTF-8 text, trailing blanks removed and trailing
// empty rows dropped.
std::string grid_text(const DisplayGrid& grid);

void append_utf8(std::string& out, char32_t glyph);

}  // namespace console
