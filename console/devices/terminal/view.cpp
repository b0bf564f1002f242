#include "view.hpp"

#include <algorithm>

#include "character_grid.hpp"

namespace console::terminal {
namespace {

bool any_filled(std::uint32_t filled_rows, int first, int last) {
  for (int row = first; row <= last; ++row)
    if ((filled_rows >> (row - 1)) & 1u) return true;
  return false;
}

// A band of this many rows that holds the cursor: the top rows while the
// cursor is among them, otherwise the rows that end at the cursor, where
// the text was most recently written.
int first_row_of_band(int height, int cursor_row) {
  const int cursor = std::clamp(cursor_row, 1, screen_rows);
  return cursor <= height ? 1 : cursor - height + 1;
}

}  // namespace

View compute_view(const ViewInput& input) {
  const int window_rows = std::max(0, input.window_rows);
  const int window_columns = std::max(0, input.window_columns);
  View view;
  const bool usable = window_rows >= usable_rows && window_columns >= usable_columns;
  if (usable) {
    view.rows = std::min(screen_rows, window_rows);
    view.columns = screen_columns;
    view.left = (window_columns - screen_columns) / 2;
    if (window_rows > screen_rows) {
      // The screen and its status line, centred together.
      view.top = (window_rows - screen_rows - 1) / 2;
      view.status_row = view.top + screen_rows;
    }
  } else {
    // Too small: the notice takes a row of its own, after the rows shown,
    // so that it never covers the row the program waits on.
    view.rows = std::max(0, std::min(screen_rows, window_rows - 1));
    view.columns = std::min(screen_columns, window_columns);
    if (window_rows > 0) view.notice_row = view.rows;
  }
  view.first_row = view.rows > 0 ? first_row_of_band(view.rows, input.cursor_row) : 1;
  if (view.rows > 0) {
    view.hidden_above = any_filled(input.filled_rows, 1, view.first_row - 1);
    view.hidden_below = any_filled(input.filled_rows, view.first_row + view.rows, screen_rows);
  }
  // Beside the screen when the window has a column to spare, else on its last column.
  view.marker_column = view.left + view.columns < window_columns ? view.left + view.columns
                                                                  : std::max(0, view.left + view.columns - 1);
  return view;
}

}  // namespace console::terminal
