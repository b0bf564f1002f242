/*
 * Checks PlotSurface through its public calls, each test on surfaces of its own. Lines are judged
 * by the pixels they light, against coordinates and counts worked out by hand or against a second
 * drawing; the cases go from exact coverage through rounding and clipping to extreme end points.
 * The last two tests cover what depends on the active page and what a scroll moves.
 */
#include "plot_surface.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <utility>
#include <vector>

namespace console {
namespace {

using Pixel = std::pair<int, int>;

// Scans row by row, so the list is sorted by y, then x, and two lists are equal exactly when the
// same pixels are lit. Colour is not recorded, and a dot of colour 0 counts as unlit.
std::vector<Pixel> lit_pixels(const PlotSurface& plot, int page = 0) {
  std::vector<Pixel> lit;
  for (int y = 0; y < plot_height; ++y)
    for (int x = 0; x < plot_width; ++x)
      if (plot.pixel(page, x, y) != 0) lit.emplace_back(x, y);
  return lit;
}

TEST(PlotSurfaceLines, CoverBothEndPointsAndNothingElse) {
  struct Case {
    int x1, y1, x2, y2;
    std::size_t pixels;
  };
  // The count is the longer of the two spans plus one: (3, 20) to (0, 349) spans 3 columns and 329
  // rows, hence 330. Equal end points still give one dot.
  for (const Case& c : {Case{0, 155, 600, 155, 601}, Case{0, 5, 0, 155, 151}, Case{600, 310, 0, 310, 601},
                        Case{7, 7, 7, 7, 1}, Case{0, 0, 10, 5, 11}, Case{3, 20, 0, 349, 330}}) {
    PlotSurface plot;
    plot.draw_line(c.x1, c.y1, c.x2, c.y2);
    const auto lit = lit_pixels(plot);
    EXPECT_EQ(lit.size(), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(plot.pixel(0, c.x1, c.y1), 15);
    EXPECT_EQ(plot.pixel(0, c.x2, c.y2), 15);
  }
  PlotSurface row;
  row.draw_line(0, 155, 600, 155);
  for (const auto& [x, y] : lit_pixels(row)) EXPECT_EQ(y, 155);
}

TEST(PlotSurfaceLines, ADiagonalStepsOnePixelPerColumnAndIsTheSameEitherWayRound) {
  PlotSurface forward, backward;
  forward.draw_line(0, 0, 10, 5);
  backward.draw_line(10, 5, 0, 0);
  const auto lit = lit_pixels(forward);
  // At odd x two rows are equally near: at x = 5 both y = 2 and y = 3 pass the half-pixel check
  // below. This comparison is what demands that both directions settle such ties alike.
  EXPECT_EQ(lit, lit_pixels(backward));
  std::vector<int> per_column(11, 0);
  for (const auto& [x, y] : lit) {
    ++per_column[static_cast<std::size_t>(x)];
    EXPECT_LE(std::abs(2 * y - x), 1) << x;  // within half a pixel of y = x / 2
  }
  for (int count : per_column) EXPECT_EQ(count, 1);
}

TEST(PlotSurfaceLines, SinglePrecisionEndPointsRoundToTheNearestPixelHalvesToEven) {
  struct Case {
    float x, y;
    int at_x, at_y;
  };
  // 12.5 goes down to 12 and 13.5 up to 14, both even. -0.4 becomes 0, so that dot is on the
  // surface and not clipped.
  for (const Case& c : {Case{12.4f, 99.6f, 12, 100}, Case{12.5f, 13.5f, 12, 14}, Case{18.75f, 145.625f, 19, 146},
                        Case{112.5f, 333.4375f, 112, 333}, Case{-0.4f, 349.4f, 0, 349}}) {
    PlotSurface plot;
    plot.draw_line(c.x, c.y, c.x, c.y);
    EXPECT_EQ(lit_pixels(plot), (std::vector<Pixel>{{c.at_x, c.at_y}})) << c.x << "," << c.y;
  }
}

TEST(PlotSurfaceLines, TheClippedPartIsTheLineAnUnboundedSurfaceWouldShow) {
  // The same line drawn twice, the second time moved by (200, 100): where
  // both copies lie on the surface their pixels must correspond.
  PlotSurface first, moved;
  first.draw_line(-300, -100, 900, 500);
  moved.draw_line(-100, 0, 1100, 600);
  int compared = 0;
  for (int y = 0; y + 100 < plot_height; ++y) {
    for (int x = 0; x + 200 < plot_width; ++x) {
      EXPECT_EQ(first.pixel(0, x, y), moved.pixel(0, x + 200, y + 100)) << x << "," << y;
      compared += first.pixel(0, x, y) != 0 ? 1 : 0;
    }
  }
  // Two blank surfaces would also agree, so enough lit pixels must have been compared. The first
  // line follows y = x / 2 + 50 and leaves the compared rows near x = 400, which gives about 400.
  EXPECT_GT(compared, 300);

  PlotSurface across;
  across.draw_line(-5000, 10, 5000, 10);
  EXPECT_EQ(lit_pixels(across).size(), 640u);
  PlotSurface outside;
  outside.draw_line(-10, -10, -1, -5);
  outside.draw_line(639, 350, 700, 400);
  EXPECT_TRUE(lit_pixels(outside).empty());
}

TEST(PlotSurfaceLines, FarSinglePrecisionEndPointsAreCutWithoutRaisingAFlag) {
  // The flags are sticky: one left raised by earlier work would fail the check below.
  std::feclearexcept(FE_ALL_EXCEPT);
  PlotSurface plot;
  plot.draw_line(-1e30f, 100.0f, 3e38f, 100.0f);
  plot.draw_line(1e30f, 1e30f, 1e30f, 1e30f);  // a dot far off the surface
  plot.draw_line(320.0f, -3e38f, 320.0f, 3e38f);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  const auto lit = lit_pixels(plot);
  // Row 100 and column 320 share the pixel (320, 100), hence the minus one; the far dot adds
  // nothing.
  EXPECT_EQ(lit.size(), 640u + 350u - 1u);
  for (int x = 0; x < plot_width; ++x) EXPECT_NE(plot.pixel(0, x, 100), 0);
  for (int y = 0; y < plot_height; ++y) EXPECT_NE(plot.pixel(0, 320, y), 0);
}

TEST(PlotSurface, DrawsPrintsAndClearsOnTheActivePageOnly) {
  PlotSurface plot;
  plot.set_pages(1, 0);
  plot.set_colours(9, 1);
  plot.draw_line(0, 0, 5, 0);
  plot.put_char(2, 3, 'A');
  EXPECT_EQ(plot.pixel(1, 5, 0), 9);
  EXPECT_EQ(plot.pixel(0, 5, 0), 0);
  EXPECT_EQ(plot.character(1, 2, 3).ch, 'A');
  EXPECT_EQ(plot.character(1, 2, 3).colour, 9);
  EXPECT_EQ(plot.character(0, 2, 3).ch, '\0');
  // A printed character lies over the pixels and leaves them as they were.
  plot.draw_line(16, 14, 23, 27);
  // Cell (2, 3) covers x 16 to 23 and y 14 to 27, so the line just drawn runs from corner to
  // corner beneath it.
  plot.put_char(2, 3, ' ');
  EXPECT_EQ(plot.pixel(1, 16, 14), 9);

  plot.set_pages(0, 0);
  plot.draw_line(1, 1, 1, 1);
  plot.clear();
  EXPECT_TRUE(lit_pixels(plot, 0).empty());
  // Page 1 keeps the 6 pixels of its first line and the 14 of the cell's diagonal.
  EXPECT_EQ(lit_pixels(plot, 1).size(), 6u + 14u);
  plot.set_pages(1, 1);
  plot.clear();
  EXPECT_TRUE(lit_pixels(plot, 1).empty());
  EXPECT_EQ(plot.character(1, 2, 3).ch, '\0');
}

TEST(PlotSurface, ScrollMovesPixelRowsUpToThreeHundredThirtyFiveByOneCellRow) {
  PlotSurface plot;
  for (int y : {0, 13, 14, 20, 335, 336, 349}) plot.draw_line(10, y, 10, y);
  plot.put_char(1, 1, 'a');
  plot.put_char(2, 1, 'b');
  plot.put_char(24, 1, 'x');
  plot.put_char(25, 1, 'z');
  plot.scroll_window();
  std::vector<int> rows;
  for (const auto& [x, y] : lit_pixels(plot)) rows.push_back(y);
  // 0 and 13 leave the surface; 14, 20 and 335 move up 14 rows; row 25 stays.
  EXPECT_EQ(rows, (std::vector<int>{0, 6, 321, 336, 349}));
  EXPECT_EQ(plot.character(0, 1, 1).ch, 'b');
  EXPECT_EQ(plot.character(0, 23, 1).ch, 'x');
  EXPECT_EQ(plot.character(0, 24, 1).ch, '\0');
  EXPECT_EQ(plot.character(0, 25, 1).ch, 'z');
}

}  // namespace
}  // namespace console
