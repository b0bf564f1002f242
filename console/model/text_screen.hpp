#pragma once
// The 80x25 text screen: one character and two colour numbers per cell.

#include <array>
#include <cstdint>
#include <string>

#include "character_grid.hpp"

namespace console {

struct Cell {
  char ch = ' ';
  std::uint8_t foreground = 7;  // light grey
  std::uint8_t background = 0;  // black
};

class TextScreen final : public CharacterGrid {
 public:
  TextScreen();

  // Inline: printing a long listing calls this once a character.
  void put_char(int row, int column, char ch) override { cells_[index(row, column)] = Cell{ch, foreground_, background_}; }
  void scroll_window() override;
  void clear() override;
  void set_colours(int foreground, int background) override;

  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  // The 80 characters of one row.
  std::string row_text(int row) const;
  int foreground() const { return foreground_; }
  int background() const { return background_; }

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(physical_row_[static_cast<std::size_t>(row - 1)] * screen_columns +
                                    (column - 1));
  }
  void blank_row(int physical_row);

  std::array<Cell, screen_rows * screen_columns> cells_;
  // Scrolling rotates this map instead of moving cells, so that a long
  // listing costs a few stores per line rather than a copy of the screen.
  std::array<int, screen_rows> physical_row_;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
};

}  // namespace console
