// The two-panel plot, checked in pixels.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "dft_core.hpp"
#include "script_run.hpp"

namespace dft {
namespace {

using console::testing::run_script;
using Pixel = std::pair<int, int>;

// The outcome of one plot: the script's run with its snapshot, and the values copied out of the
// core, which no longer exists once the script has ended.
struct PlotRun {
  console::testing::ScriptRun run;
  float SYF = 0, SYT = 0;
  bool back_on_text_screen = false;

  const console::PlotSurface& plot() const { return *run.snapshots.at(0).plot; }
  // Any colour but 0 counts, so frame and dots fall into one set; tests that must tell them apart
  // ask colour() as well.
  std::set<Pixel> lit() const {
    std::set<Pixel> pixels;
    for (int y = 0; y < console::plot_height; ++y)
      for (int x = 0; x < console::plot_width; ++x)
        if (plot().pixel(1, x, y) != 0) pixels.emplace(x, y);
    return pixels;
  }
  int colour(int x, int y) const { return plot().pixel(1, x, y); }
};

// Fills a 32-point core, runs plot_panels and keeps the picture at its pause.
PlotRun plot_of(const std::function<void(DftCore&)>& fill, const CoreLayout& layout = {}) {
  PlotRun result;
  result.run = run_script(
      [&](console::Console& con) {
        DftCore core(con, layout);
        fill(core);
        core.plot_panels();
        // SYF and SYT are 0 until plot_panels has worked them out, so they are copied after it
        // returns. By then the pause is over and the text screen should be back.
        result.SYF = core.scales().SYF;
        result.SYT = core.scales().SYT;
        result.back_on_text_screen = !con.on_plot_surface();
      },
      "\n");
  EXPECT_EQ(result.run.result.status, 0) << result.run.result.message;
  return result;
}

// The frame of the core's plot: two axes, two base lines, four ticks.
std::set<Pixel> frame_pixels(int lower_base_line_y = 310) {
  // The geometry is written out in numbers of its own, so a change to the plot's constants shows
  // up as a difference. The lower axis runs from 160 to 310 even when the base line moves. Pixels
  // shared by two lines count once in the set.
  std::set<Pixel> pixels;
  for (int y = 5; y <= 155; ++y) pixels.emplace(0, y);
  for (int y = 160; y <= 310; ++y) pixels.emplace(0, y);
  for (int x = 0; x <= 600; ++x) {
    pixels.emplace(x, 155);
    pixels.emplace(x, lower_base_line_y);
  }
  for (int y : {5, 80, 160, 235})
    for (int x = 0; x <= 5; ++x) pixels.emplace(x, y);
  return pixels;
}

TEST(SpectrumPlot, AnImpulsePutsUnitMagnitudesAboveAndOneRaisedDotBelow) {
  const PlotRun run = plot_of([](DftCore& core) {
    core.C(0, 1) = 32;
    // No transform runs here; the plot draws whatever the cells hold, so the spectrum is written
    // by hand.
    for (int K = 0; K < 32; ++K) core.C(K, 2) = 1;  // its spectrum, rectangular
  });
  // 150 / 16 and 150 / 64, from the default full scales.
  EXPECT_EQ(run.SYF, 9.375f);
  EXPECT_EQ(run.SYT, 2.34375f);
  // x = 18.75 I rounded, halves to even: 0, 19, 38, 56, 75, ... 581.
  const int dot_x[32] = {0,   19,  38,  56,  75,  94,  112, 131, 150, 169, 188, 206, 225, 244, 262, 281,
                         300, 319, 338, 356, 375, 394, 412, 431, 450, 469, 488, 506, 525, 544, 562, 581};
  std::set<Pixel> expected = frame_pixels();
  for (int x : dot_x) expected.emplace(x, 146);  // 155 - 9.375 = 145.625
  expected.emplace(0, 235);                       // 310 - 75
  // Comparing whole sets also catches a stray pixel, not just a missing one.
  EXPECT_EQ(run.lit(), expected);
  for (int x : dot_x) EXPECT_EQ(run.colour(x, 146), 15) << x;
  EXPECT_EQ(run.colour(0, 235), 15);
  // Index 1 lies at x = 19 and its dot covers the base line there; x = 20 lies between two dots
  // and keeps the axes colour.
  EXPECT_EQ(run.colour(19, 310), 15);  // the zero time values sit on the base line
  EXPECT_EQ(run.colour(20, 310), 9);
  EXPECT_EQ(run.colour(0, 100), 9);
  EXPECT_TRUE(run.back_on_text_screen);
}

TEST(SpectrumPlot, ScaleNumbersCaptionsAndThePauseStandWhereTheGridPutsThem) {
  const PlotRun run = plot_of([](DftCore&) {});
  const console::PlotSurface& plot = run.plot();
  EXPECT_EQ(plot.visual_page(), 1);
  EXPECT_EQ(plot.background(), 1);
  struct Text {
    int row, column;
    std::string_view text;
    int colour;
  };
  // A number in free format has a space on each side, so " 16 " starts at column 2 with its first
  // digit in column 3. Colour 9 shows that the scale numbers are printed before the switch to the
  // data colour, 15 that captions and pause come after it.
  for (const Text& t : {Text{1, 2, " 16 ", 9}, Text{6, 2, " 8 ", 9}, Text{12, 2, " 64 ", 9}, Text{17, 2, " 32 ", 9},
                        Text{2, 10, "FREQUENCY DOMAIN (MAG)", 15}, Text{14, 12, "TIME DOMAIN", 15},
                        Text{24, 1, "C/R TO CONTINUE? ", 15}}) {
    // Columns count from 1 and string positions from 0. The colour is read one column further on,
    // since a number's first place is a space.
    EXPECT_EQ(plot.row_text(1, t.row).substr(static_cast<std::size_t>(t.column - 1), t.text.size()), t.text) << t.text;
    EXPECT_EQ(plot.character(1, t.row, t.column + 1).colour, t.colour) << t.text;
  }
}

TEST(SpectrumPlot, FullScaleValuesMeetTheTicksAndOthersFallWhereTheScaleSays) {
  struct Case {
    const char* what;
    int column;  // 1 time, 2 frequency
    int row;
    float value;
    Pixel at;
  };
  // Each position follows from the default scales. Magnitude 8 in row 4 gives x = 4 * 18.75 = 75
  // and y = 155 - 8 * 9.375 = 80. Time value -10 gives 310 + 23.4375, rounded to 333, below the
  // base line. Time value 1000 gives 310 - 2343.75, rounded to -2034, off the surface.
  for (const Case& c : {Case{"magnitude FMAX", 2, 0, 16, {0, 5}}, Case{"magnitude FMAX/2", 2, 4, 8, {75, 80}},
                        Case{"time TMAX", 1, 8, 64, {150, 160}}, Case{"time -10", 1, 16, -10, {300, 333}},
                        Case{"time above the surface", 1, 31, 1000, {581, -2034}}}) {
    // Each case has a run and a core of its own, so just one cell differs from 0.
    const PlotRun run = plot_of([&](DftCore& core) { core.C(c.row, c.column) = c.value; });
    // The other dots sit on the base lines.
    std::set<Pixel> expected = frame_pixels();
    if (c.at.second >= 0) expected.insert(c.at);  // a dot off the surface is clipped away
    EXPECT_EQ(run.lit(), expected) << c.what;
  }
}

TEST(SpectrumPlot, OnePointPutsOneDotInEachPanelAtXZero) {
  PlotRun result;
  result.run = run_script(
      [](console::Console& con) {
        DftCore core(con);
        // Only Q shrinks; the tables keep their 33 rows. The loop then runs for index 0 alone,
        // where x is 0 * 600 / 1.
        core.set_Q(1);
        core.C(0, 1) = 1;
        core.C(0, 2) = 1;
        core.plot_panels();
      },
      "\n");
  std::set<Pixel> expected = frame_pixels();
  // 155 - 9.375 = 145.625, the same height as with 32 points, because the vertical scale does not
  // depend on Q.
  expected.emplace(0, 146);
  expected.emplace(0, 308);  // 310 - 2.34375
  EXPECT_EQ(result.lit(), expected);
}

// A program that changes only numbers and captions sets the layout.
TEST(SpectrumPlot, TheLayoutMovesTheLowerBaseLineScalesAndCaptions) {
  CoreLayout layout;
  layout.plot.full_scale_frequency = 0.5f;
  layout.plot.full_scale_time = 1.0f;
  layout.plot.lower_base_line_y = 235;
  layout.plot.upper_caption = {4, 15, "FREQUENCY DOMAIN"};
  layout.plot.lower_caption = {18, 15, "TIME DOMAIN"};
  const PlotRun run = plot_of(
      [](DftCore& core) {
        core.C(0, 2) = 0.25f;
        core.C(0, 1) = 0.5f;
      },
      layout);
  // 150 / 0.5 and 150 / 1, from the layout's own full scales.
  EXPECT_EQ(run.SYF, 300.0f);
  EXPECT_EQ(run.SYT, 150.0f);
  const console::PlotSurface& plot = run.plot();
  // Free format writes one half as .5, without a leading zero.
  EXPECT_EQ(plot.row_text(1, 1).substr(0, 5), "  .5 ");
  EXPECT_EQ(plot.row_text(1, 6).substr(0, 6), "  .25 ");
  EXPECT_EQ(plot.row_text(1, 12).substr(0, 4), "  1 ");
  EXPECT_EQ(plot.row_text(1, 17).substr(0, 5), "  .5 ");
  EXPECT_EQ(plot.row_text(1, 4).substr(14, 16), "FREQUENCY DOMAIN");
  EXPECT_EQ(plot.row_text(1, 18).substr(14, 11), "TIME DOMAIN");
  // Row 2 is where the default upper caption stands, so an empty row shows that it was moved, not
  // printed twice.
  EXPECT_EQ(plot.row_text(1, 2), std::string(80, ' '));
  EXPECT_EQ(run.colour(301, 235), 9);
  // The old base line must be gone. x = 301 is next to the dot of index 16 at 300, so no dot can
  // hide the result.
  EXPECT_EQ(run.colour(301, 310), 0);
  // 155 - 300 * 0.25 = 80. The tick covers this pixel too, and colour 15 shows the dot was drawn
  // over it.
  EXPECT_EQ(run.colour(0, 80), 15);  // magnitude 0.25 at the middle tick
  EXPECT_EQ(run.colour(0, 160), 15);  // time value 0.5 with the base line at 235
}

}  // namespace
}  // namespace dft
