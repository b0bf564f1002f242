/*
 * Checks the byte strings TerminalPicture returns, with no terminal present. The first three tests
 * take a state from a Screens, pass it to update and compare what comes back, so the order of
 * calls matters: what one call sent decides whether the next returns bytes or nothing. The other
 * two check the free functions beside the class, one for the rows a picture may cover and one for
 * the bytes that restore the terminal.
 */
#include "terminal_picture.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kitty_encoder.hpp"
#include "plot_surface.hpp"
#include "text_screen.hpp"

namespace console {
namespace {

// The states handed out point into this object, so it must outlive them, and drawing on plot
// between two updates shows in the next one.
struct Screens {
  TextScreen text;
  PlotSurface plot;
  ScreenState on_plot() const {
    ScreenState picture;
    picture.text = &text;
    picture.plot = &plot;
    return picture;
  }
  // Leaves plot at its default, which the tests need to be null: update takes a null plot as the
  // text screen.
  ScreenState on_text() const {
    ScreenState picture;
    picture.text = &text;
    return picture;
  }
};

bool contains(const std::string& bytes, const std::string& part) { return bytes.find(part) != std::string::npos; }

TEST(TerminalPicture, APageIsSentOnceAndAgainOnlyWhenItChanges) {
  for (const GraphicsMode mode : {GraphicsMode::kitty, GraphicsMode::sixel}) {
    Screens screens;
    screens.plot.set_colours(15, 1);
    TerminalPicture pictures(mode, CellSize{10, 20});
    const CellArea area;
    const std::string first = pictures.update(screens.on_plot(), area);
    // Sent at the area's top-left cell, the cursor kept where curses left it.
    EXPECT_EQ(first.substr(0, 8), "\x1b" "7\x1b[1;1H") << static_cast<int>(mode);
    EXPECT_EQ(first.substr(first.size() - 2), "\x1b" "8");
    EXPECT_TRUE(pictures.showing());
    EXPECT_EQ(pictures.update(screens.on_plot(), area), "");  // the same page: nothing to send
    // A line from a point to itself: even so small a drawing must make the new image differ from
    // the one kept in shown_.
    screens.plot.draw_line(300, 200, 300, 200);
    EXPECT_NE(pictures.update(screens.on_plot(), area), "");
    screens.plot.put_char(24, 17, 'x');  // an echoed key is a change too
    EXPECT_NE(pictures.update(screens.on_plot(), area), "");
    // Another area (a resized window) needs the picture again.
    EXPECT_NE(pictures.update(screens.on_plot(), CellArea{0, 0, 24, 80, 1}), "");
  }
}

TEST(TerminalPicture, KittyReplacesItsOnePictureAndDeletesItForTheTextScreen) {
  Screens screens;
  TerminalPicture pictures(GraphicsMode::kitty, CellSize{9, 18});
  const std::string first = pictures.update(screens.on_plot(), CellArea{});
  screens.plot.draw_line(0, 0, 10, 10);
  const std::string second = pictures.update(screens.on_plot(), CellArea{});
  // Both carry the same i and p, so the second takes the first one's place; c and r are the
  // default area's 80 columns and 25 rows.
  for (const std::string& sent : {first, second}) EXPECT_TRUE(contains(sent, "a=T,f=100,i=7291,p=1,c=80,r=25,"));
  // The delete command comes back only while showing_ is set; this call clears it, so the same
  // call below returns nothing.
  EXPECT_EQ(pictures.update(screens.on_text(), CellArea{}), "\x1b_Ga=d,d=I,i=7291,q=2\x1b\\");
  EXPECT_FALSE(pictures.showing());
  EXPECT_FALSE(pictures.has_plot());
  EXPECT_EQ(pictures.update(screens.on_text(), CellArea{}), "");  // nothing left to delete
}

TEST(TerminalPicture, AfterAResizeTheLastPictureIsSentAgainAtTheNewCellSize) {
  Screens screens;
  TerminalPicture pictures(GraphicsMode::sixel, CellSize{10, 20});
  // 80 columns of 10 pixels by 25 rows of 20 pixels make 800 by 500.
  EXPECT_TRUE(contains(pictures.update(screens.on_plot(), CellArea{}), "\"1;1;800;500"));
  pictures.redraw_at(CellSize{8, 16});
  EXPECT_FALSE(pictures.showing());
  // The kept image is scaled anew: 80 x 8 = 640 by 24 x 16 = 384. Row 2 and column 5 count from 0,
  // so the cursor move says 3;6.
  const std::string again = pictures.repeat(CellArea{2, 5, 24, 80, 1});
  EXPECT_TRUE(contains(again, "\"1;1;640;384"));
  EXPECT_EQ(again.substr(0, 8), "\x1b" "7\x1b[3;6H");
  EXPECT_EQ(pictures.repeat(CellArea{2, 5, 24, 80, 1}), "");  // already shown
  // On the text screen there is no picture to repeat.
  pictures.update(screens.on_text(), CellArea{});
  // With showing_ false, the empty result below can only come from have_image_, which the text
  // screen cleared.
  pictures.redraw_at(CellSize{8, 16});
  EXPECT_EQ(pictures.repeat(CellArea{}), "");
}

TEST(TerminalPicture, ASixelPictureLeavesTheTerminalsLastRowToTheCells) {
  const CellArea whole{0, 0, 25, 80, 1};
  // 0 + 25 reaches row count 25, so 25 - 1 - 0 = 24 rows remain; with 26 rows the screen ends one
  // short and keeps all 25. Below, 3 + 25 reaches 28, giving 28 - 1 - 3 = 24.
  EXPECT_EQ(picture_cells(GraphicsMode::sixel, whole, 25).rows, 24);
  EXPECT_EQ(picture_cells(GraphicsMode::sixel, whole, 26).rows, 25);
  EXPECT_EQ(picture_cells(GraphicsMode::sixel, CellArea{3, 0, 25, 80, 1}, 28).rows, 24);
  EXPECT_EQ(picture_cells(GraphicsMode::kitty, whole, 25).rows, 25);
}

TEST(TerminalPicture, TheRestoreEndsAnyCutOffPictureStringFirst) {
  for (const GraphicsMode mode : {GraphicsMode::kitty, GraphicsMode::sixel})
    EXPECT_EQ(std::string(picture_restore_bytes(mode)).substr(0, 2), "\x1b\\");
  // After the ST comes the same delete command that update sends for the text screen.
  EXPECT_EQ(std::string(picture_restore_bytes(GraphicsMode::kitty)), "\x1b\\\x1b_Ga=d,d=I,i=7291,q=2\x1b\\");
  EXPECT_STREQ(picture_restore_bytes(GraphicsMode::braille), "");
}

}  // namespace
}  // namespace console
