/*
 * Plays scripted key presses into the program and compares the screens it stops at with tables,
 * text and pixels worked out here. Each test takes a fresh run, picks a snapshot by its place in
 * the waiting order and hands it to helpers that rebuild a table row, read a spectrum back or
 * probe the plot. The expected 16-point spectrum serves both analyses: on 32 points it is read at
 * k % 16 and halved. One test goes round the menu and inspects the numbers that the illustration
 * leaves in its tables.
 */
#include "thrm_stretch.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "script_run.hpp"
#include "table_rows.hpp"
#include "theorem_screens.hpp"

namespace thrm_stretch {
namespace {

// The eleven lines of the explanatory text as they must read, trailing
// blanks included, written out here rather than taken from the program.
constexpr std::array<std::string_view, 11> stated_intro{
    "                STRETCHING THEOREM TEST",
    " ",
    "In this illustration we generate a very simple function which has ",
    "two primary characteristics: it is easy to generate and it has a   ",
    "a distinctive spectrum  - it is easy to manipulate and easy to",
    "recognize.  First we generate the function and analyze it (16 data ",
    "points and 16 frequency components).  Then we intersperse zeros and",
    "analyze the function a second time (now we have 32 data points",
    "and 32 frequency components).  The results well illustrate the",
    "stretching Theorem.",
    " ",
};

using console::Snapshot;
using console::testing::run_script;
using console::testing::trimmed_rows;

// One run of the illustration: the menu key, a carriage return for the
// intro, for each time table, each spectrum table and each plot.
constexpr std::string_view illustration_keys = "1\n\n\n\n\n\n\n";

// The screens of one illustration, in the order they wait.
enum Screen { menu, intro, time_16, spectrum_16, plot_16, time_32, spectrum_32, plot_32, menu_again };

const std::string polar_heading = "FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)";
const std::string time_heading = " T                              T";

// A row of the two-half table: each value is its 8 characters, right-aligned
// in a field of 10 and followed by four blanks.
std::string table_row(int left, std::string_view a, std::string_view b, int right, std::string_view c,
                      std::string_view d) {
  // Pads an index to two characters, so 7 becomes " 7" and 16 stays as it is; larger indices than
  // 31 do not occur here.
  auto index = [](int i) {
    std::string text(i < 10 ? 1 : 0, ' ');
    return text += std::to_string(i);
  };
  auto field = [](std::string_view v) { return "  " + std::string(v) + "    "; };
  std::string row = index(left) + "     " + field(a) + field(b) + index(right) + "    " + field(c) + field(d);
  // The last field ends in four blanks, which have to go because the result is compared with rows
  // already trimmed on the right.
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// The stored Z1: the value at row I of a time column of q points.
std::string z1_text(int q, int row) {
  // For q = 32 the step is 2: row 2 is sample 1 and reads -8, row 3 falls between samples, and row
  // 8 would be sample 4, past the end of Z1, so both read 0.
  const int step = q / 16;  // the 32-point form holds the same samples at every second row
  if (row % step != 0 || row / step > 3) return "+0.00000";
  return row / step % 2 == 0 ? "+8.00000" : "-8.00000";
}

// first_row is the screen row of the first values counted from 1, while trimmed_rows counts from
// 0. With first_row 6 the heading is therefore at index 3, the blank line at 4 and the values from
// 5 on.
void expect_time_table(const Snapshot& screen, int first_row, int q) {
  EXPECT_EQ(trimmed_rows(screen)[static_cast<std::size_t>(first_row - 3)], time_heading);
  EXPECT_EQ(trimmed_rows(screen)[static_cast<std::size_t>(first_row - 2)], "");
  for (int k = 0; k < q / 2; ++k)
    EXPECT_EQ(trimmed_rows(screen)[static_cast<std::size_t>(first_row - 1 + k)],
              table_row(k, z1_text(q, k), "+0.00000", q / 2 + k, z1_text(q, q / 2 + k), "+0.00000"))
        << "row " << k;
  // The q points fill q / 2 rows, because each row k also carries point q / 2 + k; the blank line
  // and the prompt follow directly.
  EXPECT_EQ(trimmed_rows(screen)[static_cast<std::size_t>(first_row - 1 + q / 2)], "");
  EXPECT_EQ(trimmed_rows(screen)[static_cast<std::size_t>(first_row + q / 2)], "C/R TO CONTINUE?");
}

// The spectrum of +8, -8, +8, -8 on 16 points: magnitudes and phases of
// frequencies 0 to 15. Where the magnitude is 0 the phase is only a rounding
// artefact and is not compared (NAN).
constexpr std::array<float, 16> magnitude_16{0,       0.36048f, 0.54120f, 0.42522f, 0,       0.63638f,
                                             1.30656f, 1.81226f, 2,        1.81226f, 1.30656f, 0.63638f,
                                             0,        0.42522f, 0.54120f, 0.36048f};
// NaN compares unequal even to itself, so the loops below must test for it with std::isnan, not
// with ==.
constexpr float no_phase = NAN;
// The phase rises by 33.75 degrees per frequency from 0 at frequency 8. Beyond the zero at 12 the
// sum changes sign, which shifts it by 180: frequency 13 has 5 * 33.75 - 180 = -11.25. As Z1 is
// real, frequencies k and 16 - k have equal magnitudes and opposite phases.
constexpr std::array<float, 16> phase_16{no_phase, -56.25f, -22.5f, 11.25f, no_phase, -101.25f, -67.5f, -33.75f,
                                         0,        33.75f,  67.5f,  101.25f, no_phase, -11.25f, 22.5f,  56.25f};

// Sized for the longer table; after a 16-point read the tests look at the first 16 entries alone.
struct Spectrum {
  std::array<float, 32> magnitude{};
  std::array<float, 32> phase{};
};

// The 5 is the first row of values counted from 1, below the heading in row 3 and the blank row 4.
// A failed read is recorded but does not stop the test, since the function still has to return a
// value.
Spectrum read_spectrum(const Snapshot& screen, int q) {
  Spectrum spectrum;
  EXPECT_TRUE(dft::testing::read_table([&](int r) { return screen.row(r); }, 5, q, spectrum.magnitude,
                                        spectrum.phase));
  return spectrum;
}

// The table shows five decimals; the engine's single precision moves the
// last one by a unit or so.
constexpr float magnitude_tolerance = 2e-5f;
// Wider than for magnitudes, because a small component error turns a short vector further: 1e-7 on
// the smallest nonzero magnitude, 0.18, is already about 3e-5 degrees.
constexpr float phase_tolerance = 2e-4f;

TEST(ThrmStretch, MenuOffersTheStretchingTheoremAndComesBackAfterIt) {
  const auto run = run_script(thrm_stretch::run, std::string(illustration_keys) + "2");
  // Nine waiting screens, menu to menu_again, plus the final one after key 2. The assertion stops
  // the test before a short run could be indexed out of range.
  ASSERT_EQ(run.snapshots.size(), 10u);
  EXPECT_EQ(run.result.status, 0);
  for (Screen screen : {menu, menu_again}) dft::testing::expect_menu(run.snapshots[screen], " 1 = STRETCHING THEOREM");
  EXPECT_EQ(run.last().reason, console::ShowReason::ended);
}

TEST(ThrmStretch, IntroShowsElevenLinesInWhiteOnBlueAndTheSameElevenOnASecondRun) {
  const auto run = run_script(thrm_stretch::run, std::string(illustration_keys) + std::string(illustration_keys) + "2");
  // The menu between the two illustrations is shared, so the count is 2 * 8 waiting screens, the
  // last menu and the end.
  ASSERT_EQ(run.snapshots.size(), 18u);
  // Snapshot 8 is both the end of the first round and the menu of the second, so the second intro
  // is at 8 + 1 = 9.
  for (std::size_t at : {std::size_t{intro}, std::size_t{menu_again + intro}}) {
    SCOPED_TRACE(at);
    dft::testing::expect_intro(run.snapshots[at], stated_intro);
  }
}

TEST(ThrmStretch, FirstAnalysisTabulatesZ1OnSixteenPointsAndItsSpectrum) {
  const auto run = run_script(thrm_stretch::run, std::string(illustration_keys) + "2");
  ASSERT_EQ(run.snapshots.size(), 10u);

  const Snapshot& time = run.snapshots[time_16];
  EXPECT_FALSE(time.plot);
  EXPECT_EQ(trimmed_rows(time)[0], "");
  // Eighteen printed spaces and the title's own leading blank put the dash in column 20.
  EXPECT_EQ(trimmed_rows(time)[1], "                   - Z1 - FUNCTION");
  EXPECT_EQ(trimmed_rows(time)[2], "");
  expect_time_table(time, 6, 16);
  // Checked on the untrimmed row as well, since trimming would hide a wrong field width: 2 + 5 +
  // 14 + 14 = 35 characters.
  EXPECT_EQ(time.row(6).substr(0, 35), " 0       +8.00000      +0.00000    ");

  const Snapshot& screen = run.snapshots[spectrum_16];
  const auto rows = trimmed_rows(screen);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], polar_heading);
  EXPECT_EQ(rows[3], "");  // this program leaves a blank line under the polar heading
  // Eight rows of two frequencies each take up indices 4 to 11.
  EXPECT_EQ(rows[12], "");
  EXPECT_EQ(rows[13], "C/R TO CONTINUE?");
  EXPECT_EQ(rows[14], "");
  const Spectrum spectrum = read_spectrum(screen, 16);
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_NEAR(spectrum.magnitude[k], magnitude_16[k], magnitude_tolerance) << "frequency " << k;
    if (!std::isnan(phase_16[k])) {
      EXPECT_NEAR(spectrum.phase[k], phase_16[k], phase_tolerance) << "frequency " << k;
    }
  }
}

// The samples still add up to 32 at the peak, but the sum is now divided by 32 points instead of
// 16, so the peak falls from 2 to 1. Zeros between the samples add nothing to a sum and leave the
// phases alone.
TEST(ThrmStretch, SecondAnalysisWithZerosInterspersedRepeatsTheSpectrumAtHalfHeight) {
  const auto run = run_script(thrm_stretch::run, std::string(illustration_keys) + "2");
  ASSERT_EQ(run.snapshots.size(), 10u);

  // The second time table comes straight after the plot: no title over it.
  const Snapshot& time = run.snapshots[time_32];
  expect_time_table(time, 3, 32);
  EXPECT_EQ(time.row(3).substr(0, 35), " 0       +8.00000      +0.00000    ");
  // Index 4 is the row of points 2 and 18; the second sample of Z1 has moved from row 1 to row 2.
  EXPECT_EQ(trimmed_rows(time)[4], table_row(2, "-8.00000", "+0.00000", 18, "+0.00000", "+0.00000"));

  const Snapshot& screen = run.snapshots[spectrum_32];
  const auto rows = trimmed_rows(screen);
  EXPECT_EQ(rows[2], polar_heading);
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[20], "");
  EXPECT_EQ(rows[21], "C/R TO CONTINUE?");
  const Spectrum spectrum = read_spectrum(screen, 32);
  for (std::size_t k = 0; k < 32; ++k) {
    EXPECT_NEAR(spectrum.magnitude[k], magnitude_16[k % 16] / 2, magnitude_tolerance) << "frequency " << k;
    if (!std::isnan(phase_16[k % 16])) {
      EXPECT_NEAR(spectrum.phase[k], phase_16[k % 16], phase_tolerance) << "frequency " << k;
    }
  }
  EXPECT_NEAR(spectrum.magnitude[8], 1, magnitude_tolerance);
  // Frequency 25 is 9 in the second copy: 1.81226 / 2 = 0.90613.
  EXPECT_NEAR(spectrum.magnitude[25], 0.90613f, magnitude_tolerance);
}

// Calls the illustration directly, so the tables can be read before the program object is
// destroyed.
TEST(ThrmStretch, LeavesQAt32WithItsAngleStepTheStretchedZ1AndItsPolarSpectrum) {
  // The program lives only inside the lambda, so its state is copied out here and checked after
  // the run.
  struct State {
    float Q = 0, K1 = 0;
    std::string FORM;
    // One entry more than the 32 points, so that row 32, just past the data, is checked to be zero
    // too.
    std::array<float, 33> time{}, time_imaginary{};
    std::array<float, 32> magnitude{}, phase{};
  } after;
  // The script leaves out the leading menu key "1", as no menu is shown here, and keeps the seven
  // carriage returns for the seven waiting screens.
  const auto run = run_script(
      [&](console::Console& con) {
        ThrmStretch program(con);
        program.stretch_illustration();
        after.Q = program.Q();
        after.K1 = program.K1();
        after.FORM = program.FORM();
        for (int I = 0; I <= 32; ++I) {
          after.time[static_cast<std::size_t>(I)] = program.C(I, dft::time_column);
          after.time_imaginary[static_cast<std::size_t>(I)] = program.S(I, dft::time_column);
        }
        for (int K = 0; K < 32; ++K) {
          after.magnitude[static_cast<std::size_t>(K)] = program.C(K, dft::frequency_column);
          after.phase[static_cast<std::size_t>(K)] = program.S(K, dft::frequency_column);
        }
      },
      illustration_keys.substr(1));
  ASSERT_EQ(run.result.status, 0);
  EXPECT_EQ(after.Q, 32.0f);
  // The angle step is 2 pi / 32 in single precision; a value left from the 16-point analysis would
  // be twice as large.
  EXPECT_EQ(after.K1, 0.19634955f);
  EXPECT_EQ(after.FORM, "P");
  for (std::size_t I = 0; I <= 32; ++I) {
    // Sample n lies at row 2n. The comparison is exact because transform, tables and plot must
    // leave the time column as it was stored.
    const float expected = I == 0 || I == 4 ? 8.0f : I == 2 || I == 6 ? -8.0f : 0.0f;
    EXPECT_EQ(after.time[I], expected) << "row " << I;
    EXPECT_EQ(after.time_imaginary[I], 0.0f) << "row " << I;
  }
  // Frequencies 8 and 24 are the two copies of the peak, 16 apart.
  for (std::size_t K : {std::size_t{8}, std::size_t{24}}) EXPECT_NEAR(after.magnitude[K], 1.0f, magnitude_tolerance);
  EXPECT_NEAR(after.magnitude[7], 0.90613f, magnitude_tolerance);
  EXPECT_NEAR(after.phase[9], 33.75f, phase_tolerance);
  EXPECT_NEAR(after.phase[31], 56.25f, phase_tolerance);
}

// --- The plots ---------------------------------------------------------------

constexpr int white = 15;
constexpr int light_blue = 9;

int whole(float v) { return static_cast<int>(std::nearbyint(v)); }

// Pixels of one colour in a band of rows of the shown page.
int count_pixels(const console::PlotSurface& plot, int colour, int from_y, int to_y) {
  // Both end rows belong to the band. The plot tests split the page at 155 and 156, so dots of
  // magnitude 0, which lie on the upper base line, count with the upper panel.
  int count = 0;
  for (int y = from_y; y <= to_y; ++y)
    for (int x = 0; x < console::plot_width; ++x) count += plot.pixel(1, x, y) == colour;
  return count;
}

// Checks what both plots have in common. The upper panel spans y 5 to 155 for magnitudes 0 to 2,
// the lower one y 160 to 310 for +32 to -32 with its zero at 235.
void expect_frame(const console::PlotSurface& plot) {
  EXPECT_EQ(plot.visual_page(), 1);
  EXPECT_EQ(plot.active_page(), 1);
  EXPECT_EQ(plot.background(), 1);
  for (int y : {5, 100, 154, 160, 200, 309}) EXPECT_EQ(plot.pixel(1, 0, y), light_blue) << "axis at y " << y;
  // The lower panel's base line runs through its middle, not along its foot.
  for (int x : {1, 200, 500, 599}) {
    EXPECT_EQ(plot.pixel(1, x, 155), light_blue) << "upper base line at x " << x;
    EXPECT_EQ(plot.pixel(1, x, 235), light_blue) << "middle line at x " << x;
    EXPECT_EQ(plot.pixel(1, x, 310), 0) << "no line at the foot, x " << x;
  }
  // The middle line reaches x 599 above and must have stopped before 601.
  EXPECT_EQ(plot.pixel(1, 601, 235), 0);
  // The tick at 235 lies on the middle line.
  for (int y : {5, 80, 160, 235}) EXPECT_EQ(plot.pixel(1, 5, y), light_blue) << "tick at y " << y;
  // The ticks end at x 5. Row 235 is left out because the middle line itself colours x 6 there.
  for (int y : {5, 80, 160}) EXPECT_EQ(plot.pixel(1, 6, y), 0) << "tick at y " << y;
  EXPECT_EQ(plot.row_text(1, 1).substr(0, 4), "  2 ");
  EXPECT_EQ(plot.row_text(1, 6).substr(0, 4), "  1 ");
  // Half of the time scale of 64, signed, as the zero is in the middle of the panel.
  EXPECT_EQ(plot.row_text(1, 12).substr(0, 6), " + 32 ");
  EXPECT_EQ(plot.row_text(1, 23).substr(0, 6), " - 32 ");
  EXPECT_EQ(plot.row_text(1, 2).substr(9, 23), "FREQUENCY DOMAIN (MAG) ");
  EXPECT_EQ(plot.row_text(1, 20).substr(14, 12), "TIME DOMAIN ");
  EXPECT_EQ(plot.row_text(1, 24).substr(0, 17), "C/R TO CONTINUE? ");
  EXPECT_EQ(plot.character(1, 2, 10).colour, white);
  EXPECT_EQ(plot.character(1, 1, 3).colour, light_blue);
}

// The four samples of Z1 stand 18.75 pixels above and below the middle line
// at x = 0, 37.5, 75 and 112.5 in both plots; every other sample sits on it.
void expect_time_dots(const console::PlotSurface& plot, int q) {
  // The positions suit both sizes: samples are 600 / 16 = 37.5 pixels apart, or two steps of 600 /
  // 32 = 18.75. The height is 8 * 150 / 64 = 18.75 pixels.
  const std::array<int, 4> x{0, 38, 75, 112};  // halves of a pixel round to even
  for (std::size_t i = 0; i < 4; ++i) {
    const int y = i % 2 == 0 ? 216 : 254;  // 235 -+ 18.75
    EXPECT_EQ(plot.pixel(1, x[i], y), white) << "sample " << i;
  }
  // Starts at 8 because the spread samples reach up to row 6. The zeros below 8 are covered by the
  // total that follows, which also rules out stray dots.
  for (int i = 8; i < q; ++i) EXPECT_EQ(plot.pixel(1, whole(i * 600.0f / q), 235), white) << "sample " << i;
  EXPECT_EQ(count_pixels(plot, white, 156, 349), q);
}

TEST(ThrmStretch, FirstPlotPutsTheMagnitudeTwoAtTheTopOfTheUpperPanel) {
  const auto run = run_script(thrm_stretch::run, std::string(illustration_keys) + "2");
  ASSERT_EQ(run.snapshots.size(), 10u);
  ASSERT_TRUE(run.snapshots[plot_16].plot);
  const console::PlotSurface& plot = *run.snapshots[plot_16].plot;
  expect_frame(plot);
  // The peak at frequency 8: x = 8 * 37.5 = 300 and y = 155 - 75 * 2 = 5.
  EXPECT_EQ(plot.pixel(1, 300, 5), white);
  // Sixteen frequencies 37.5 pixels apart, 75 pixels per unit of magnitude.
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(plot.pixel(1, whole(k * 37.5f), whole(155 - 75 * magnitude_16[static_cast<std::size_t>(k)])), white)
        << "frequency " << k;
  // Each frequency has its own x, so no two dots can merge and the total must equal the number of
  // frequencies.
  EXPECT_EQ(count_pixels(plot, white, 0, 155), 16);
  expect_time_dots(plot, 16);
}

TEST(ThrmStretch, SecondPlotShowsTheSpectrumTwiceWithItsPeaksLevelWithTheMiddleTick) {
  const auto run = run_script(thrm_stretch::run, std::string(illustration_keys) + "2");
  ASSERT_EQ(run.snapshots.size(), 10u);
  ASSERT_TRUE(run.snapshots[plot_32].plot);
  const console::PlotSurface& plot = *run.snapshots[plot_32].plot;
  expect_frame(plot);
  // Peaks of height 1 at frequencies 8 and 24: x = 8 * 18.75 = 150 and 24 * 18.75 = 450, y = 155 -
  // 75 = 80, the row of the tick labelled 1.
  EXPECT_EQ(plot.pixel(1, 150, 80), white);
  EXPECT_EQ(plot.pixel(1, 450, 80), white);
  for (int k = 0; k < 32; ++k)
    EXPECT_EQ(plot.pixel(1, whole(k * 18.75f), whole(155 - 75 * magnitude_16[static_cast<std::size_t>(k % 16)] / 2)),
              white)
        << "frequency " << k;
  EXPECT_EQ(count_pixels(plot, white, 0, 155), 32);
  expect_time_dots(plot, 32);
}

// The first round ends with Q at 32 and samples in rows 0, 2, 4 and 6. The 16-point analysis
// writes just rows 0 to 3, so without clearing, the old +8 and -8 in rows 4 and 6 would show up in
// the second round.
TEST(ThrmStretch, ASecondIllustrationShowsExactlyTheSameTablesAndPlots) {
  const auto run = run_script(thrm_stretch::run, std::string(illustration_keys) + std::string(illustration_keys) + "2");
  ASSERT_EQ(run.snapshots.size(), 18u);
  for (int screen = time_16; screen <= plot_32; ++screen) {
    const Snapshot& first = run.snapshots[static_cast<std::size_t>(screen)];
    // menu_again is 8, the distance between a screen and its counterpart in the second round.
    const Snapshot& second = run.snapshots[static_cast<std::size_t>(menu_again + screen)];
    EXPECT_EQ(first.text_rows(), second.text_rows()) << "screen " << screen;
    // Table screens carry no plot; for the plots the comparison is the number of white pixels on
    // the whole page.
    if (first.plot) {
      ASSERT_TRUE(second.plot);
      EXPECT_EQ(count_pixels(*first.plot, white, 0, 349), count_pixels(*second.plot, white, 0, 349));
    }
  }
}

}  // namespace
}  // namespace thrm_stretch
