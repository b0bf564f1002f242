#pragma once
// Where the 80x25 screen goes in a terminal window of any size: which of
// its rows fit, where they sit, whether a row is hidden above or below,
// where the notice for a window too small goes and where the status line
// goes. A pure function of the window's size and the screen's state, so
// that every size can be checked without a terminal.

#include <cstdint>

namespace console::terminal {

struct ViewInput {
  int window_rows = 25;
  int window_columns = 80;
  int cursor_row = 1;  // 1 to 25
  // Bit r - 1 is set when screen row r holds anything but blanks.
  std::uint32_t filled_rows = 0;
};

// Window rows and columns count from 0; screen rows from 1.
struct View {
  int top = 0;        // the window row of the first screen row shown
  int left = 0;       // the window column of screen column 1
  int first_row = 1;  // the first screen row shown
  int rows = 25;      // how many screen rows are shown, from first_row on
  int columns = 80;   // how many screen columns are shown, from column 1
  // A one-cell marker at the right edge of the first (last) shown row says
  // that a row holding something is hidden above (below).
  bool hidden_above = false;
  bool hidden_below = false;
  int marker_column = 0;
  // The window row of the notice that asks for a larger window, or -1.
  int notice_row = -1;
  // The window row of the status line, or -1 when no row is spare.
  int status_row = -1;

  bool shows_row(int screen_row) const { return screen_row >= first_row && screen_row < first_row + rows; }
};

// The smallest window that shows every screen usably, the spare status row aside.
inline constexpr int usable_rows = 24;
inline constexpr int usable_columns = 80;

View compute_view(const ViewInput& input);

}  // namespace console::terminal
