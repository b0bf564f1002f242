/*
 * Checks the placement of the screen as plain arithmetic, with no terminal involved. A table
 * compares every field of the result for chosen window sizes, and a sweep over heights and cursor
 * rows then checks two rules that must hold for all of them: the cursor's row is shown, and the
 * notice does not cover it.
 */
#include "view.hpp"

#include <gtest/gtest.h>

namespace console::terminal {
namespace {

// Bits 0 to 24, standing for screen rows 1 to 25.
constexpr std::uint32_t all_rows = (1u << 25) - 1;
constexpr std::uint32_t rows_1_to_24 = (1u << 24) - 1;

// The cases fill these structs by position, so a field inserted or moved in ViewInput or View
// shifts the values in the table.
struct ViewCase {
  const char* name;
  ViewInput input;
  View expected;
};

// For 120x40, left is (120 - 80) / 2 = 20, top is (40 - 25 - 1) / 2 = 7 and the status row 7 + 25
// = 32. For 100x20 the notice takes one row, leaving 19, so with the cursor on row 24 the band
// starts at 24 - 19 + 1 = 6.
TEST(View, PlacesTheScreenInEveryWindowSize) {
  // Fields: top, left, first_row, rows, columns, hidden_above, hidden_below, marker_column, notice_row, status_row.
  const ViewCase cases[] = {
      {"80x25 shows all, no spare row", {25, 80, 24, all_rows}, {0, 0, 1, 25, 80, false, false, 79, -1, -1}},
      {"80x24, cursor on row 24: rows 1-24, blank row 25 hides nothing",
       {24, 80, 24, rows_1_to_24},
       {0, 0, 1, 24, 80, false, false, 79, -1, -1}},
      {"80x24, row 25 drawn on (a plot): marked below", {24, 80, 24, all_rows}, {0, 0, 1, 24, 80, false, true, 79, -1, -1}},
      {"80x24, cursor on row 25: rows 2-25", {24, 80, 25, all_rows}, {0, 0, 2, 24, 80, true, false, 79, -1, -1}},
      {"80x26: status line under the screen", {26, 80, 5, all_rows}, {0, 0, 1, 25, 80, false, false, 79, -1, 25}},
      {"120x40: centred with its status line", {40, 120, 5, all_rows}, {7, 20, 1, 25, 80, false, false, 100, -1, 32}},
      {"81x27: odd spare cells go below and right", {27, 81, 1, 0}, {0, 0, 1, 25, 80, false, false, 80, -1, 25}},
      {"79x25: notice on its own row, cursor row 24 stays", {25, 79, 24, all_rows}, {0, 0, 1, 24, 79, false, true, 78, 24, -1}},
      {"100x20: the band that holds the cursor, notice below",
       {20, 100, 24, rows_1_to_24},
       {0, 0, 6, 19, 80, true, false, 80, 19, -1}},
      {"70x30: all rows, notice on the spare row", {30, 70, 3, all_rows}, {0, 0, 1, 25, 70, false, false, 69, 25, -1}},
      {"one row: only the notice", {1, 40, 3, all_rows}, {0, 0, 1, 0, 40, false, false, 39, 0, -1}},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.name);
    const View v = compute_view(c.input);
    EXPECT_EQ(v.top, c.expected.top);
    EXPECT_EQ(v.left, c.expected.left);
    EXPECT_EQ(v.first_row, c.expected.first_row);
    EXPECT_EQ(v.rows, c.expected.rows);
    EXPECT_EQ(v.columns, c.expected.columns);
    EXPECT_EQ(v.hidden_above, c.expected.hidden_above);
    EXPECT_EQ(v.hidden_below, c.expected.hidden_below);
    EXPECT_EQ(v.marker_column, c.expected.marker_column);
    EXPECT_EQ(v.notice_row, c.expected.notice_row);
    EXPECT_EQ(v.status_row, c.expected.status_row);
  }
}

// Starts at two rows because a single one goes to the notice and shows no screen row.
TEST(View, TheCursorRowIsAlwaysShownWhenAnyRowIs) {
  for (int window_rows = 2; window_rows <= 30; ++window_rows)
    for (int cursor = 1; cursor <= 25; ++cursor) {
      const View v = compute_view({window_rows, 80, cursor, all_rows});
      EXPECT_TRUE(v.shows_row(cursor)) << window_rows << " rows, cursor " << cursor;
      // The right-hand side is the cursor's window row: with 10 rows and the cursor on 25, the
      // band starts at 17, the cursor sits on window row 8 and the notice on 9.
      EXPECT_NE(v.notice_row, v.top + cursor - v.first_row);
    }
}

}  // namespace
}  // namespace console::terminal
