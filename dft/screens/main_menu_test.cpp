// The main menu frame: which key runs which entry, the exit entry, and the
// parts of a layout; the layouts themselves are checked to the character by
// the programs' tests.
#include "main_menu.hpp"

#include <gtest/gtest.h>

#include <string>

#include "script_run.hpp"

namespace dft {
namespace {

using console::testing::run_script;
using console::testing::trimmed_rows;

TEST(MainMenuFrame, KeyNRunsEntryNTheEntryWithoutActionEndsAndOtherKeysShowTheMenuAgain) {
  struct Case {
    std::string keys;
    std::string runs;
    std::size_t menus;
  };
  const Case cases[] = {
      {"3", "", 1},
      {"123", "AB", 3},
      {"2213", "BBA", 4},
      {"04x \n93", "", 7},
  };
  for (const Case& c : cases) {
    std::string runs;
    const auto run = run_script(
        [&](console::Console& con) {
          run_main_menu(con, {0, 30, 2, 5, 0, "MAKE SELECTION :"},
                        {{"1 = A", [&] { runs += "A"; }}, {"2 = B", [&] { runs += "B"; }}, {"3 = EXIT", {}}});
        },
        c.keys);
    EXPECT_EQ(run.result.status, 0) << c.keys;
    EXPECT_EQ(runs, c.runs) << c.keys;
    // One showing per key, and the end.
    EXPECT_EQ(run.snapshots.size(), c.menus + 1) << c.keys;
  }
}

TEST(MainMenuFrame, TheLayoutPlacesTitleEntriesAndPrompt) {
  const auto run = run_script(
      [](console::Console& con) { run_main_menu(con, {2, 9, 1, 3, 2, "PICK"}, {{"1 = ONE", [] {}}, {"2 = END", {}}}); },
      "2");
  const auto rows = trimmed_rows(run.snapshots[0]);
  const std::vector<std::string> expected{
      "", "", "         MAIN MENU", "", "   1 = ONE", "", "   2 = END", "", "", "", "          PICK",
  };
  for (std::size_t row = 0; row < expected.size(); ++row) EXPECT_EQ(rows[row], expected[row]) << "row " << row + 1;
  EXPECT_EQ(run.snapshots[0].cursor_row, 11);
  EXPECT_EQ(run.snapshots[0].cursor_column, 15);
}

}  // namespace
}  // namespace dft
