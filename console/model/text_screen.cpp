#include "text_screen.hpp"

#include <algorithm>

namespace console {

TextScreen::TextScreen() {
  for (int row = 0; row < screen_rows; ++row) physical_row_[static_cast<std::size_t>(row)] = row;
}

void TextScreen::blank_row(int physical_row) {
  auto first = cells_.begin() + physical_row * screen_columns;
  std::fill(first, first + screen_columns, Cell{' ', foreground_, background_});
}

void TextScreen::scroll_window() {
  std::rotate(physical_row_.begin(), physical_row_.begin() + 1, physical_row_.begin() + window_rows);
  blank_row(physical_row_[window_rows - 1]);
}

void TextScreen::clear() {
  // One row filled cell by cell, the others copied from it: a display that
  // clears the screen every few points of a long computation spends most
  // of its time here.
  blank_row(0);
  const auto first = cells_.begin();
  for (int row = 1; row < screen_rows; ++row) std::copy_n(first, screen_columns, first + row * screen_columns);
}

void TextScreen::set_colours(int foreground, int background) {
  foreground_ = static_cast<std::uint8_t>(foreground & 15);
  background_ = static_cast<std::uint8_t>(background & 15);
}

std::string TextScreen::row_text(int row) const {
  std::string text(screen_columns, ' ');
  for (int column = 1; column <= screen_columns; ++column)
    text[static_cast<std::size_t>(column - 1)] = cell(row, column).ch;
  return text;
}

}  // namespace console
