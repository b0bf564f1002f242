/*
 * Runs the program on scripted keys and compares the snapshots taken at its waits and at its end
 * with the expected screens. One test stays in the menu, one follows the illustration entry to the
 * end, and one only constructs the program and reads its starting state. The screen tests index
 * the snapshots by position, so they check the number of snapshots first.
 */
#include "thrm_core.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys.hpp"
#include "script_run.hpp"

namespace thrm_core {
namespace {

using console::testing::run_script;
using console::testing::trimmed_rows;

const std::vector<std::string> menu_rows{
    "", "", "         MAIN MENU", "", " 1 = THEOREM ILLUSTRATION", "", " 2 = EXIT", "", "", "          MAKE SELECTION"};

void expect_menu(const console::Snapshot& screen) {
  ASSERT_FALSE(screen.plot);
  const auto rows = trimmed_rows(screen);
  // Goes over the whole screen, so a stray character below the menu fails too.
  for (std::size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(rows[r], r < menu_rows.size() ? menu_rows[r] : "") << "row " << r + 1;
  // The prompt on row 10 is 10 blanks and 14 characters, so the cursor waits in column 25.
  EXPECT_EQ(screen.cursor_row, 10);
  EXPECT_EQ(screen.cursor_column, 25);
}

TEST(ThrmCore, KeysWithoutAnEntryShowTheMenuAgainAndTwoEndsAtOnce) {
  // 3, 0, a and function key 1 have no menu entry. Each brings up the menu again, so with the
  // closing 2 there are five waits.
  console::ScriptDevice device("30a");
  device.press(console::keys::function(1));
  device.type("2");
  const auto run = run_script(thrm_core::run, device);
  EXPECT_EQ(run.result.status, 0);
  ASSERT_EQ(run.snapshots.size(), 6u);  // five menus, then the end
  for (std::size_t i = 0; i < 5; ++i) expect_menu(run.snapshots[i]);
  EXPECT_EQ(run.last().reason, console::ShowReason::ended);
  // Ending from the menu leaves its text on the screen.
  expect_menu(run.last());
}

TEST(ThrmCore, OneShowsElevenLinesInWhiteOnBlueThenEndsWithoutTheMenu) {
  const std::vector<std::string> text{
      "                GENERIC THEOREM TEST",
      "",
      "This is only the core program and as such, without code to generate",
      "test functions and control the illustrations, will not execute.",
      "This is the same core routine used in the following four programs",
      "(i.e. thrm-add through thrm-similar) and may be seen to execute in",
      "those programs.  Press the carriage return to end this routine",
      "and then load program thrm-add to continue the illustrations.",
      "",
      "",
      "",
      "C/R TO CONTINUE?",
  };
  const auto run = run_script(thrm_core::run, "1\n");
  EXPECT_EQ(run.result.status, 0);
  // The menu, the text and the end: no second menu comes between the last two.
  ASSERT_EQ(run.snapshots.size(), 3u);
  const console::Snapshot& intro = run.snapshots[1];
  ASSERT_TRUE(intro.plot);
  EXPECT_EQ(intro.plot->visual_page(), 0);
  const auto rows = trimmed_rows(intro);
  for (std::size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(rows[r], r < text.size() ? text[r] : "") << "row " << r + 1;
  // The trailing blanks the text stores are printed too.
  EXPECT_EQ(intro.plot->character(0, 6, 67).ch, ' ');
  // The sixth line has 66 visible characters and two blanks, so columns 67 and 68 hold printed
  // blanks and column 69 was never printed.
  EXPECT_EQ(intro.plot->character(0, 6, 68).ch, ' ');
  EXPECT_EQ(intro.plot->character(0, 6, 69).ch, '\0');
  for (const auto& [row, column] : {std::pair{1, 17}, {3, 1}, {8, 61}, {12, 1}}) {
    // Rows and columns count from 1 but the grid from 0, 80 cells to a row: row 3, column 1 is
    // cell 160.
    const console::DisplayCell& cell = intro.grid[static_cast<std::size_t>((row - 1) * 80 + column - 1)];
    EXPECT_EQ(cell.foreground, 15) << row << "," << column;
    EXPECT_EQ(cell.background, 1) << row << "," << column;
  }
  // The bottom right cell, row 25 and column 80, has no text, yet it must be blue as well.
  EXPECT_EQ(intro.grid[24 * 80 + 79].background, 1);
  // After the carriage return: the empty text screen, and the end.
  const console::Snapshot& end = run.last();
  EXPECT_EQ(end.reason, console::ShowReason::ended);
  EXPECT_FALSE(end.plot);
  for (const std::string& row : trimmed_rows(end)) EXPECT_EQ(row, "");
}

TEST(ThrmCore, StartsWithTheCoresStateAndNoTestFunction) {
  console::ScriptDevice device;
  console::Console con(device);
  ThrmCore program(con);
  EXPECT_EQ(program.Q(), 32.0f);
  // This is 2*pi/32 as a float, compared exactly.
  EXPECT_EQ(program.K1(), 0.19634955f);
  EXPECT_EQ(program.table_rows(), 33);
  EXPECT_EQ(program.FORM(), "");
  for (int row = 0; row <= 32; ++row)
    for (int column = 1; column <= 2; ++column) {
      EXPECT_EQ(program.C(row, column), 0.0f);
      EXPECT_EQ(program.S(row, column), 0.0f);
    }
}

}  // namespace
}  // namespace thrm_core
