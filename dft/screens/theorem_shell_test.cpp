// The showing of an explanatory text, as the theorem programs and the time
// trials use it: on plot page 1, and again from the first line when a later
// showing would run off the end of the text.

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "script_run.hpp"
#include "theorem_shell.hpp"

namespace dft {
namespace {

using console::testing::run_script;
using console::testing::trimmed_rows;

constexpr std::array<std::string_view, 7> lines{"                TEST 1", " ", "first", "second", "third", " ", " "};

TEST(IntroShowing, ShowsTheNextLinesOnPageOneAndStartsAgainWhenTooFewAreLeft) {
  const auto run = run_script(
      [](console::Console& con) {
        con.set_intro_text(lines);
        con.print_text("cleared first");
        show_intro_lines(con, 6, 1);
        EXPECT_FALSE(con.on_plot_surface());
        show_intro_lines(con, 6, 1);  // one line left: the block again
        con.wait_key();
      },
      "\n\nk");
  ASSERT_EQ(run.snapshots.size(), 4u);
  for (int showing : {0, 1}) {
    const console::Snapshot& screen = run.snapshots[static_cast<std::size_t>(showing)];
    ASSERT_TRUE(screen.plot);
    EXPECT_EQ(screen.plot->visual_page(), 1);
    const auto rows = trimmed_rows(screen);
    EXPECT_EQ(rows[0], "                TEST 1");
    EXPECT_EQ(rows[2], "first");
    EXPECT_EQ(rows[4], "third");
    EXPECT_EQ(rows[5], "");
    EXPECT_EQ(rows[6], "C/R TO CONTINUE?");
    EXPECT_EQ(screen.grid[0].background, 1);
    EXPECT_EQ(screen.grid[16].foreground, 15);
  }
  // Back on the text screen, empty.
  for (const std::string& row : trimmed_rows(run.snapshots[2])) EXPECT_EQ(row, "");
}

TEST(MainMenu, ShowsItsFirstEntryAndRunsItOnKeyOne) {
  int runs = 0;
  const auto run = run_script(
      [&](console::Console& con) { run_main_menu(con, " 1 = TIME TRIALS", [&] { ++runs; }); }, "1912");
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(run.snapshots.size(), 5u);  // four menus and the end
  EXPECT_EQ(trimmed_rows(run.snapshots[0])[4], " 1 = TIME TRIALS");
  EXPECT_EQ(trimmed_rows(run.snapshots[3])[9], "          MAKE SELECTION");
}

}  // namespace
}  // namespace dft
