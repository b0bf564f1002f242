#pragma once
// What the print statement writes on: the cells of the 80x25 character grid
// of whichever screen is current. The cursor and the rules of printing live
// in the Console; a grid only stores characters, scrolls and clears.

namespace console {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;
// Printing scrolls rows 1 to 24; row 25 lies outside the scroll window.
inline constexpr int window_rows = 24;

class CharacterGrid {
 public:
  virtual ~CharacterGrid() = default;
  // Rows and columns count from 1. The character takes the grid's current colours.
  virtual void put_char(int row, int column, char ch) = 0;
  // Moves rows 2 to 24 up by one row and blanks row 24.
  virtual void scroll_window() = 0;
  virtual void clear() = 0;
  virtual void set_colours(int foreground, int background) = 0;
};

}  // namespace console
