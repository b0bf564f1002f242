/*
 * Checks how render turns a plot surface into cells, by drawing pixels and characters at known
 * places and reading back one cell's glyph and colours. Pixel coordinates count from 0 while cell
 * rows and columns count from 1, so with cells of 8 by 14 pixels the pixel (19, 155) falls in row
 * 12, column 3.
 */
#include "cell_rendering.hpp"

#include <gtest/gtest.h>

#include "plot_surface.hpp"
#include "text_screen.hpp"

namespace console {
namespace {

// Renders the whole grid and copies out one cell; row and column count from 1, so (2, 2) is index
// 81.
DisplayCell cell_of(const PlotSurface& plot, int row, int column, PlotGlyphs glyphs = PlotGlyphs::braille) {
  ScreenState picture;
  TextScreen text;
  picture.text = &text;
  picture.plot = &plot;
  return render(picture, glyphs)[static_cast<std::size_t>((row - 1) * screen_columns + column - 1)];
}

TEST(PlotPicture, EachDotStandsForFourPixelsAcrossAndThreeOrFourRowsDown) {
  // The braille dot lit by one pixel at each row of a cell, left and right.
  constexpr char32_t left[14] = {0x01, 0x01, 0x01, 0x01, 0x02, 0x02, 0x02, 0x04, 0x04, 0x04, 0x40, 0x40, 0x40, 0x40};
  constexpr char32_t right[14] = {0x08, 0x08, 0x08, 0x08, 0x10, 0x10, 0x10, 0x20, 0x20, 0x20, 0x80, 0x80, 0x80, 0x80};
  for (int y = 0; y < cell_height; ++y) {
    for (int x = 0; x < cell_width; ++x) {
      PlotSurface plot;
      // Cell (2, 2) begins at pixel (8, 14), and a line whose ends coincide sets a single pixel. A
      // fresh surface for each pixel keeps earlier dots out of the pattern.
      plot.draw_line(8 + x, 14 + y, 8 + x, 14 + y);
      EXPECT_EQ(cell_of(plot, 2, 2).glyph, 0x2800 + (x < 4 ? left[y] : right[y])) << x << "," << y;
    }
  }
}

TEST(PlotPicture, DotsTakeTheBrightestColourOfTheirPixelsOnTheBackground) {
  PlotSurface plot;
  plot.set_colours(9, 1);
  plot.draw_line(0, 155, 600, 155);  // the base line through row 12
  plot.set_colours(15, 1);
  plot.draw_line(19, 155, 19, 155);  // a dot on it
  plot.draw_line(38, 146, 38, 146);  // a dot above it
  // Pixel row 155 is the second row of cell row 12, so both top dots light: 0x01 | 0x08 gives
  // U+2809.
  const DisplayCell line = cell_of(plot, 12, 1);
  EXPECT_EQ(line.glyph, U'\u2809');
  EXPECT_EQ(line.foreground, 9);
  EXPECT_EQ(line.background, 1);
  EXPECT_EQ(cell_of(plot, 12, 3).foreground, 15);
  // Pixel (38, 146) lies 6 across and 6 down in its cell, which is the right dot of the second
  // row, 0x10.
  EXPECT_EQ(cell_of(plot, 11, 5).glyph, U'\u2810');
  const DisplayCell empty = cell_of(plot, 20, 20);
  EXPECT_EQ(empty.glyph, U' ');
  EXPECT_EQ(empty.background, 1);
}

TEST(PlotPicture, APrintedCharacterShowsOverThePixelsAndAPrintedBlankShowsThem) {
  PlotSurface plot;
  plot.draw_line(0, 155, 600, 155);
  plot.set_colours(9, 1);
  plot.put_char(12, 2, ' ');
  plot.put_char(12, 3, '6');
  plot.put_char(12, 4, '4');
  EXPECT_EQ(cell_of(plot, 12, 2).glyph, U'\u2809');
  const DisplayCell digit = cell_of(plot, 12, 3);
  EXPECT_EQ(digit.glyph, U'6');
  EXPECT_EQ(digit.foreground, 9);
  EXPECT_EQ(digit.background, 1);
}

// The order of drawing decides the outcome, so the tick must come before its label and the data
// dot after its own: the first label stays 9 on 1, the second turns into 1 on 15.
TEST(PlotPicture, ADotDrawnOverALabelShowsTheLabelInReverseAndLaterTextCoversDots) {
  PlotSurface plot;
  plot.set_colours(9, 1);
  plot.draw_line(0, 80, 5, 80);  // a tick, drawn before its label
  plot.put_char(6, 1, '8');
  plot.put_char(6, 3, '8');
  plot.set_colours(15, 1);
  plot.draw_line(19, 80, 19, 80);  // a data dot under the second label
  plot.draw_line(40, 90, 40, 90);  // a dot, then a caption over it
  plot.put_char(7, 6, 'F');
  const DisplayCell ticked = cell_of(plot, 6, 1);
  EXPECT_EQ(ticked.glyph, U'8');
  EXPECT_EQ(ticked.foreground, 9);
  EXPECT_EQ(ticked.background, 1);
  const DisplayCell marked = cell_of(plot, 6, 3);
  EXPECT_EQ(marked.glyph, U'8');
  EXPECT_EQ(marked.foreground, 1);
  EXPECT_EQ(marked.background, 15);
  const DisplayCell caption = cell_of(plot, 7, 6);
  EXPECT_EQ(caption.glyph, U'F');
  EXPECT_EQ(caption.foreground, 15);
  EXPECT_EQ(caption.background, 1);
  EXPECT_EQ(plot.pixel(0, 19, 80), 15);  // the pixels themselves are untouched
}

TEST(PlotPicture, WithoutBrailleStrokesAreShadedInAscii) {
  struct Case {
    int x1, y1, x2, y2;
    char shade;
  };
  // Cell (2, 2) spans x 8 to 15 and y 14 to 27.
  for (const Case& c : {Case{0, 15, 100, 15, '-'}, Case{0, 27, 100, 27, '_'}, Case{9, 0, 9, 100, '|'},
                        Case{10, 15, 10, 15, '\''}, Case{10, 26, 10, 26, '.'}}) {
    PlotSurface plot;
    plot.draw_line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(cell_of(plot, 2, 2, PlotGlyphs::ascii).glyph, static_cast<char32_t>(c.shade))
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  PlotSurface scattered;
  scattered.draw_line(8, 14, 8, 14);
  scattered.draw_line(15, 27, 15, 27);
  EXPECT_EQ(cell_of(scattered, 2, 2, PlotGlyphs::ascii).glyph, U':');
  // An axis with its tick.
  PlotSurface axis;
  // The axis starts 5 pixel rows down the cell, so it lights the left dots of rows two to four,
  // and the tick adds the right dot of row two.
  axis.draw_line(8, 19, 8, 100);
  axis.draw_line(8, 19, 13, 19);
  EXPECT_EQ(cell_of(axis, 2, 2, PlotGlyphs::ascii).glyph, U'+');
  PlotSurface full;
  for (int y = 14; y < 28; ++y) full.draw_line(8, y, 15, y);
  EXPECT_EQ(cell_of(full, 2, 2, PlotGlyphs::ascii).glyph, U'#');
}

}  // namespace
}  // namespace console
