#pragma once
// For the tests of the theorem programs: the main menu and the intro text
// screen that every theorem program shows, checked to the character.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script_device.hpp"
#include "script_run.hpp"

namespace dft::testing {

// The menu with this first entry (" 1 = STRETCHING THEOREM"), the cursor
// behind "MAKE SELECTION".
inline void expect_menu(const console::Snapshot& screen, std::string_view entry_one) {
  ASSERT_FALSE(screen.plot);
  const auto rows = console::testing::trimmed_rows(screen);
  const std::vector<std::string> expected{"",        "",  "         MAIN MENU", "", std::string(entry_one), "",
                                          " 2 = EXIT", "", "",                   "          MAKE SELECTION"};
  for (std::size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(rows[r], r < expected.size() ? expected[r] : "") << "row " << r + 1;
  EXPECT_EQ(screen.cursor_row, 10);
  EXPECT_EQ(screen.cursor_column, 25);
}

// The first `shown` stored lines (eleven unless a program shows its text in
// shorter blocks) in white on blue on plot page 1, trailing blanks
// included, and the pause under them.
inline void expect_intro(const console::Snapshot& screen, std::span<const std::string_view> stored, int shown = 11) {
  ASSERT_TRUE(screen.plot);
  ASSERT_GE(stored.size(), static_cast<std::size_t>(shown));
  const console::PlotSurface& plot = *screen.plot;
  EXPECT_EQ(plot.visual_page(), 1);
  EXPECT_EQ(plot.background(), 1);
  for (int line = 1; line <= shown; ++line) {
    const std::string_view text = stored[static_cast<std::size_t>(line - 1)];
    EXPECT_EQ(plot.row_text(1, line).substr(0, text.size()), text) << "line " << line;
    // A trailing blank of the text is printed, not merely left empty.
    if (!text.empty() && text.back() == ' ') {
      EXPECT_EQ(plot.character(1, line, static_cast<int>(text.size())).ch, ' ') << "line " << line;
    }
    // Nothing is printed after the stored text.
    if (text.size() < 80) {
      EXPECT_EQ(plot.character(1, line, static_cast<int>(text.size()) + 1).ch, '\0') << "line " << line;
    }
    EXPECT_EQ(plot.character(1, line, 1).colour, 15) << "line " << line;
  }
  EXPECT_EQ(plot.row_text(1, shown + 1).substr(0, 17), "C/R TO CONTINUE? ");
}

}  // namespace dft::testing
