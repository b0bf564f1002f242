/*
 * Checks that TextScreen's scrolling and clearing reach the right rows and use the colours set
 * last.
 */
#include "text_screen.hpp"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(TextScreen, ScrollMovesRowsOneToTwentyFourAndLeavesRowTwentyFive) {
  TextScreen screen;
  // Marks each row with its own letter, A in row 1 to X in row 24 and Y in row 25, so a letter
  // found after the scroll tells which row it came from.
  for (int row = 1; row <= screen_rows; ++row) screen.put_char(row, 1, static_cast<char>('A' + row - 1));
  screen.scroll_window();
  EXPECT_EQ(screen.cell(1, 1).ch, 'B');
  EXPECT_EQ(screen.cell(23, 1).ch, 'X');
  EXPECT_EQ(screen.cell(24, 1).ch, ' ');
  EXPECT_EQ(screen.cell(25, 1).ch, 'Y');
}

TEST(TextScreen, ClearFillsEveryCellWithTheBackgroundColour) {
  TextScreen screen;
  EXPECT_EQ(screen.cell(1, 1).foreground, 7);
  EXPECT_EQ(screen.cell(1, 1).background, 0);
  screen.put_char(25, 80, 'Q');
  screen.set_colours(15, 1);
  screen.clear();
  for (int row : {1, 24, 25}) {
    EXPECT_EQ(screen.cell(row, 80).ch, ' ');
    EXPECT_EQ(screen.cell(row, 80).background, 1);
  }
  screen.put_char(3, 4, 'x');
  EXPECT_EQ(screen.cell(3, 4).foreground, 15);
}

}  // namespace
}  // namespace console
