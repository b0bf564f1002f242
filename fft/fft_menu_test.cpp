/*
 * Plays a scripted key sequence into the main menu and checks both what each call returns and what
 * the screen shows, down to blank rows and cursor position.
 */
#include "fft_menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_run.hpp"

namespace fft {
namespace {

TEST(FftMainMenu, TitleEntriesAndPromptToTheCharacter) {
  constexpr std::string_view entries[] = {"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = INVERSE TRANSFORM", "3 = EXIT"};
  std::vector<int> choices;
  const auto run = console::testing::run_script(
      [&](console::Console& con) {
        // One call per character of the script: 3 returns its value, while x, Q and the newline
        // each return 0.
        for (int i = 0; i < 4; ++i) choices.push_back(fft_main_menu(con, entries));
      },
      "3xQ\n");
  EXPECT_EQ(choices, (std::vector<int>{3, 0, 0, 0}));
  const auto& screen = run.snapshots[0];
  const std::vector<std::string> rows = console::testing::trimmed_rows(screen);
  const std::vector<std::string> expected{
      std::string(30, ' ') + "MAIN MENU",
      "",
      "",
      "     1 = ANALYZE Q/2 COMPONENT TRIANGLE",
      "",
      "     2 = INVERSE TRANSFORM",
      "",
      "     3 = EXIT",
      "",
      "          MAKE SELECTION :",
  };
  for (std::size_t row = 0; row < rows.size(); ++row)
    EXPECT_EQ(rows[row], row < expected.size() ? expected[row] : "") << "row " << row + 1;
  // The key is read without echo, the cursor right behind the prompt.
  EXPECT_EQ(screen.cursor_row, 10);
  // Ten spaces and the 16 characters of the prompt fill columns 1 to 26, which puts the cursor at
  // 27.
  EXPECT_EQ(screen.cursor_column, 27);
  EXPECT_EQ(console::testing::trimmed_rows(run.snapshots[1]), rows);
}

}  // namespace
}  // namespace fft
