// The plot surface as the programs use it through the Console: switching
// screens, pages, printing and the line prompt on it.

#include <gtest/gtest.h>

#include <cfenv>

#include "console.hpp"
#include "script_run.hpp"

namespace console {
namespace {

using testing::run_script;
using testing::trimmed_rows;

// Rows and columns count from 1 as on the screen, while the grid is one flat array by rows: row 4,
// column 15 is index 3 * 80 + 14 = 254.
const DisplayCell& shown(const Snapshot& snapshot, int row, int column) {
  return snapshot.grid[static_cast<std::size_t>((row - 1) * screen_columns + column - 1)];
}

TEST(PlotScreen, SwitchingScreensStartsTheNewOneEmptyAtRowOneColumnOne) {
  const auto run = run_script(
      [](Console& con) {
        con.print_text("on the text screen");
        con.locate(10, 10);
        con.enter_plot_surface(1);
        EXPECT_EQ(con.cursor_row(), 1);
        EXPECT_EQ(con.cursor_column(), 1);
        EXPECT_EQ(con.plot_surface().active_page(), 0);
        EXPECT_EQ(con.plot_surface().visual_page(), 0);
        con.set_colours(15, 1);
        con.print_text("PLOT", After::stay);
        con.draw_line(0, 100, 639, 100);
        con.wait_key();
        con.leave_plot_surface();
        EXPECT_EQ(con.cursor_row(), 1);
        EXPECT_EQ(con.cursor_column(), 1);
        con.wait_key();
        con.enter_plot_surface(1);
        con.wait_key();
      },
      "abc");
  // Three key waits give snapshots 0 to 2, in script order, and the end of the run gives the
  // fourth.
  ASSERT_EQ(run.snapshots.size(), 4u);
  const Snapshot& plot = run.snapshots[0];
  ASSERT_TRUE(plot.plot);
  EXPECT_EQ(plot.plot->row_text(0, 1).substr(0, 5), "PLOT ");
  EXPECT_EQ(trimmed_rows(plot)[0], "PLOT");
  EXPECT_EQ(shown(plot, 1, 1).foreground, 15);
  // Nothing was printed or drawn in this far corner, so its background shows that the plot's
  // background colour applies to the whole picture.
  EXPECT_EQ(shown(plot, 25, 80).background, 1);
  // The text screen after the plot: empty, light grey on black.
  const Snapshot& text = run.snapshots[1];
  EXPECT_FALSE(text.plot);
  for (const std::string& row : trimmed_rows(text)) EXPECT_EQ(row, "");
  EXPECT_EQ(shown(text, 1, 1).foreground, 7);
  EXPECT_EQ(shown(text, 1, 1).background, 0);
  // A new plot screen has forgotten the old picture.
  ASSERT_TRUE(run.snapshots[2].plot);
  // This pixel lay on the line drawn during the first visit to the plot, at y = 100.
  EXPECT_EQ(run.snapshots[2].plot->pixel(0, 300, 100), 0);
  EXPECT_EQ(shown(run.snapshots[2], 1, 1).glyph, U' ');
}

TEST(PlotScreen, ActivePageOneWithoutAVisualPageShowsPageOne) {
  const auto run = run_script(
      [](Console& con) {
        con.enter_plot_surface(1, 1);
        con.draw_line(0, 0, 639, 0);
        con.wait_key();
      },
      "k");
  const Snapshot& snapshot = run.snapshots[0];
  EXPECT_EQ(snapshot.plot->active_page(), 1);
  EXPECT_EQ(snapshot.plot->visual_page(), 1);
  // No colour was set, so 15 is the surface's initial foreground. The line's last pixel, x = 639,
  // lies in column 639 / 8 + 1 = 80, the cell whose glyph is checked next.
  EXPECT_EQ(snapshot.plot->pixel(1, 639, 0), 15);
  EXPECT_EQ(shown(snapshot, 1, 80).glyph, U'\u2809');  // the top row of dots
}

TEST(PlotScreen, EnteringAgainKeepsThePictureAndChangesOnlyThePages) {
  const auto run = run_script(
      [](Console& con) {
        con.enter_plot_surface(1, 1, 1);
        con.set_colours(9, 1);
        con.draw_line(0, 5, 0, 155);
        con.locate(3, 3);
        con.print_text("KEPT");
        con.enter_plot_surface(1, 1, 1);
        EXPECT_EQ(con.cursor_row(), 4);  // the cursor stays too
        con.wait_key();
        // Drawing moves to page 0 while page 1 stays on show; the colours set earlier carry over,
        // so the new line is drawn in 9 as well.
        con.enter_plot_surface(1, 0, 1);
        con.draw_line(100, 0, 100, 349);  // on page 0, not shown
        con.wait_key();
      },
      "ab");
  ASSERT_EQ(run.snapshots.size(), 3u);
  // The same checks hold at both waits: neither entering again nor drawing on the hidden page may
  // disturb page 1.
  for (const Snapshot& snapshot : {run.snapshots[0], run.snapshots[1]}) {
    EXPECT_EQ(snapshot.plot->pixel(1, 0, 155), 9);
    EXPECT_EQ(snapshot.plot->row_text(1, 3).substr(0, 7), "  KEPT ");
    // Pixel column 100 falls in text column 100 / 8 + 1 = 13, and row 5 covers y = 56 to 69, so
    // the hidden page's line would show here if the wrong page were displayed.
    EXPECT_EQ(shown(snapshot, 5, 13).glyph, U' ');
  }
  EXPECT_EQ(run.snapshots[1].plot->pixel(0, 100, 60), 9);
  EXPECT_EQ(run.snapshots[1].plot->pixel(1, 100, 60), 0);
}

TEST(PlotScreen, TextAtRowFourColumnFifteenCoversThePixelsFromOneHundredTwelveFortyTwo) {
  const auto run = run_script(
      [](Console& con) {
        con.enter_plot_surface(1);
        // Equal end points draw a single pixel: the length is 0, so only step 0 runs and the
        // division by the length is skipped.
        con.draw_line(112, 42, 112, 42);  // the cell's top-left pixel
        con.draw_line(119, 55, 119, 55);  // and its bottom-right one
        con.draw_line(111, 41, 111, 41);  // the bottom-right pixel of the cell before
        con.wait_key();
        con.locate(4, 15);
        con.print_text("X");
        con.wait_key();
      },
      "ab");
  // A braille glyph is U+2800 plus one bit for each dot: 01 for the top left and 80 for the bottom
  // right. The two corner pixels together give 2881, and the lone pixel in the cell before gives
  // 2880.
  EXPECT_EQ(shown(run.snapshots[0], 4, 15).glyph, U'\u2881');
  EXPECT_EQ(shown(run.snapshots[0], 3, 14).glyph, U'\u2880');
  EXPECT_EQ(shown(run.snapshots[1], 4, 15).glyph, U'X');
  // Printing stores a character beside the pixels and leaves them as they were, so the covered
  // pixel keeps its colour.
  EXPECT_EQ(run.snapshots[1].plot->pixel(0, 112, 42), 15);
}

TEST(PlotScreen, TheLineEndAfterAPauseOnRowTwentyFourScrollsThePictureUpFourteenRows) {
  const auto run = run_script(
      [](Console& con) {
        con.enter_plot_surface(1, 1, 1);
        con.set_colours(15, 1);
        con.draw_line(0, 20, 600, 20);
        con.draw_line(0, 330, 600, 330);
        con.draw_line(0, 340, 600, 340);  // row 25, outside the scroll window
        con.locate(24, 1);
        con.pause();
      },
      "ok\n");
  ASSERT_EQ(run.snapshots.size(), 2u);
  EXPECT_EQ(run.snapshots[0].plot->row_text(1, 24).substr(0, 17), "C/R TO CONTINUE? ");
  const PlotSurface& after = *run.last().plot;
  // One text row is fourteen pixel rows, so the line at 20 moves to 6 and the one at 330 to 316.
  // The window's last row is then zeroed, which empties 330, while 340 lies below the window's 24
  // * 14 = 336 rows and stays.
  EXPECT_EQ(after.pixel(1, 300, 20), 0);
  EXPECT_EQ(after.pixel(1, 300, 6), 15);
  EXPECT_EQ(after.pixel(1, 300, 316), 15);
  EXPECT_EQ(after.pixel(1, 300, 330), 0);
  EXPECT_EQ(after.pixel(1, 300, 340), 15);
  // The prompt and its answer move up with the picture, from row 24 to row 23.
  EXPECT_EQ(after.row_text(1, 23).substr(0, 19), "C/R TO CONTINUE? ok");
  EXPECT_EQ(after.row_text(1, 24), std::string(80, ' '));
}

TEST(PlotScreen, SinglePrecisionLinesKeepTheProgramsFloatingPointFlags) {
  const auto run = run_script(
      [](Console& con) {
        con.enter_plot_surface(1);
        // These ends are far beyond the range of an integer, so the line is first cut to a margin
        // of 1 << 20 around the surface. Both cuts keep x at exactly 0, and the line still reaches
        // the last row, 349.
        con.draw_line(0.0f, -3e38f, 0.0f, 3e38f);
        // Fractions go to the nearest whole pixel, here (12, 100).
        con.draw_line(12.4f, 99.6f, 12.4f, 99.6f);
        con.wait_key();
      },
      "k");
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(run.snapshots[0].plot->pixel(0, 0, 349), 15);
  EXPECT_EQ(run.snapshots[0].plot->pixel(0, 12, 100), 15);
}

TEST(PlotScreen, DrawingNeedsThePlotSurface) {
  // The script never enters the plot surface, so the call ends the run with status 70 instead of
  // being ignored.
  const auto run = run_script([](Console& con) { con.draw_line(0, 0, 1, 1); }, "");
  EXPECT_EQ(run.result.status, 70);
}

TEST(TextScreenColours, SetColoursPaintsLaterTextAndEveryLaterClearing) {
  const auto run = run_script(
      [](Console& con) {
        con.print_text("grey");
        con.set_colours(15, 1);
        con.clear_screen();
        con.print_text("WHITE ON BLUE");
        con.wait_key();
      },
      "k");
  const Snapshot& snapshot = run.snapshots[0];
  EXPECT_EQ(trimmed_rows(snapshot)[0], "WHITE ON BLUE");
  EXPECT_EQ(shown(snapshot, 1, 1).foreground, 15);
  // Column 80 is past the end of the printed text, so the blue found there on three separate rows
  // comes from the clearing and not from the characters.
  for (int row : {1, 12, 25}) EXPECT_EQ(shown(snapshot, row, 80).background, 1) << row;
}

}  // namespace
}  // namespace console
