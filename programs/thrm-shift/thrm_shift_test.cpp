#include "thrm_shift.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "script_run.hpp"
#include "table_rows.hpp"
#include "theorem_screens.hpp"

namespace thrm_shift {
namespace {

using console::Snapshot;
using console::testing::run_script;
using console::testing::trimmed_rows;

constexpr int points = 32;

// The explanatory text as it must read, trailing blanks included: two
// blocks of ten lines.
constexpr std::array<std::string_view, 20> stated_intro{
    "                TEST 1",
    " ",
    "In this illustration we generate an impulse function (i.e. a single",
    "data point at the beginning of the time domain with an amplitude",
    "of 32.  This function is transformed providing a spectrum of",
    "unit sinusoids all with a phase of 0 degrees.  In this illustration",
    "we do not plot the time domain function but instead, we plot",
    "both the magnitude and the phase of the frequency domain function.",
    " ",
    " ",
    "                TEST 2",
    " ",
    "In the second part of this illustration the user is allowed",
    "to select the time domain shift of the input function.  The ",
    "transform is taken, displayed and plotted (again, both",
    "magnitude and phase if the frequency domain function is plotted).",
    " ",
    " ",
    " ",
    " ",
};
constexpr std::size_t block_lines = 10;

constexpr std::string_view polar_heading = "FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)";
constexpr std::string_view time_heading = " T                              T";
constexpr std::string_view shift_prompt = "AMOUNT OF SHIFT (0-31)?";
constexpr std::string_view question = "CONTINUE ILLUSTRATION ? (Y/N)";
constexpr std::string_view refusal = "SHIFT MUST BE 0 TO 32";
constexpr std::string_view menu_entry = " 1 = SHIFTING THEOREM";

// The keys of one pass after the impulse: the shift, then Enter at the time
// table, the spectrum and the plot.
std::string pass(std::string_view shift) { return std::string(shift) + "\n\n\n\n"; }

// The waits of a pass, counted from its shift prompt.
enum PassWait { prompt, time_table, spectrum, plot, continue_question, pass_waits };

// Entry 1: intro, impulse at 0 (table, spectrum, plot), then shifts 1 and 8,
// "y" back to the menu, and exit.
const std::string shifts_0_1_8 = "1\n\n\n\n" + pass("1") + "Y" + pass("8") + "y2";
constexpr std::size_t first_pass = 5;  // menu, intro, and the impulse's three screens come first

const std::vector<Snapshot>& shifts_0_1_8_snapshots() {
  static const std::vector<Snapshot> snapshots = run_script(thrm_shift::run, shifts_0_1_8).snapshots;
  return snapshots;
}

const Snapshot& impulse(PassWait wait) { return shifts_0_1_8_snapshots().at(first_pass - 4 + wait); }
const Snapshot& shifted(int pass_number, PassWait wait) {
  return shifts_0_1_8_snapshots().at(first_pass + static_cast<std::size_t>(pass_number * pass_waits + wait));
}

// The phase of an impulse at row `shift`: 11.25 degrees per unit of
// frequency and shift, brought into -180 to 180.
double expected_phase(int k, int shift) {
  double phase = std::fmod(k * shift * 11.25, 360.0);
  if (phase > 180.0) phase -= 360.0;
  return phase;
}

// The two-half table whose first row stands on screen row `first_row`, in
// the core's layout: first the magnitude, second the phase.
dft::testing::TableValues read_table(const Snapshot& screen, int first_row) {
  dft::testing::TableValues table;
  EXPECT_TRUE(dft::testing::read_table([&](int r) { return screen.row(r); }, first_row, points, table));
  return table;
}

// How far a phase may stray from K * s * 11.25 degrees: the angle K * s * K1
// is a single-precision product (off by up to half its last unit) of a
// single-precision step (off by 5.5e-9 radians per unit), and the sine,
// cosine, arctangent and the printing add a few units of the fifth decimal.
double phase_tolerance(int k, int shift) {
  const float K1 = 2.0f * 3.14159274f / 32.0f;
  const float angle = static_cast<float>(k * shift) * K1;
  const double angle_error = (std::nextafter(angle, 1e9f) - angle) / 2.0 +
                             k * shift * std::abs(static_cast<double>(K1) - 2 * M_PI / 32);
  return angle_error * 180 / M_PI + 4e-5;
}

// Magnitude 1 and the shift's phases; where the phase is 180 either sign
// may come out.
void expect_shifted_spectrum(const Snapshot& screen, int shift) {
  const dft::testing::TableValues table = read_table(screen, 5);
  for (int k = 0; k < points; ++k) {
    const auto at = static_cast<std::size_t>(k);
    EXPECT_EQ(table.first_text[at], "+1.00000") << "frequency " << k;
    const double expected = expected_phase(k, shift);
    if (expected == 180.0)
      EXPECT_NEAR(std::abs(table.second[at]), 180.0, phase_tolerance(k, shift)) << "frequency " << k;
    else
      EXPECT_NEAR(table.second[at], expected, phase_tolerance(k, shift)) << "frequency " << k;
  }
}

void expect_spectrum_screen(const Snapshot& screen) {
  const auto rows = trimmed_rows(screen);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], polar_heading);
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[20], "");
  EXPECT_EQ(rows[21], "C/R TO CONTINUE?");
}

// The time table under a heading on `heading_row`: the impulse of 32 in row
// `shift`, zero everywhere else.
void expect_time_table(const Snapshot& screen, int heading_row, int shift) {
  const auto rows = trimmed_rows(screen);
  EXPECT_EQ(rows[static_cast<std::size_t>(heading_row - 1)], time_heading);
  EXPECT_EQ(rows[static_cast<std::size_t>(heading_row)], "");
  const dft::testing::TableValues table = read_table(screen, heading_row + 2);
  for (int i = 0; i < points; ++i) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(table.first_text[at], i == shift ? "+32.00000" : "+0.00000") << "row " << i;
    EXPECT_EQ(table.second_text[at], "+0.00000") << "row " << i;
  }
  EXPECT_EQ(rows[static_cast<std::size_t>(heading_row + 17)], "");
  EXPECT_EQ(rows[static_cast<std::size_t>(heading_row + 18)], "C/R TO CONTINUE?");
}

// The printed characters of the plot page, trailing blanks removed.
std::vector<std::string> plot_rows(const console::PlotSurface& plot) {
  std::vector<std::string> rows;
  for (int r = 1; r <= console::screen_rows; ++r) {
    std::string row = plot.row_text(1, r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    rows.push_back(row);
  }
  return rows;
}

// Scales, axes, captions and one dot per frequency in each panel, the dots
// within half a pixel of where the magnitude and the phase put them.
void expect_plot(const Snapshot& screen, const std::array<double, points>& magnitude,
                 const std::array<double, points>& phase) {
  ASSERT_TRUE(screen.plot);
  const auto& plot = *screen.plot;
  ASSERT_EQ(plot.visual_page(), 1);
  const auto rows = plot_rows(plot);
  EXPECT_EQ(rows[0], " 32");
  EXPECT_EQ(rows[5], " 16");
  EXPECT_EQ(rows[11], " +180");
  EXPECT_EQ(rows[22], " -180");
  EXPECT_EQ(rows[3], "              FREQUENCY DOMAIN (MAG)");
  EXPECT_EQ(rows[17], "              FREQUENCY DOMAIN (THETA)");
  EXPECT_EQ(rows[23], "C/R TO CONTINUE?");
  EXPECT_EQ(screen.cursor_row, 24);

  std::set<std::pair<int, int>> dots;
  for (int k = 0; k < points; ++k) {
    const int x = static_cast<int>(std::nearbyint(k * 600.0 / points));
    const double upper = 155 - 4.6875 * magnitude[static_cast<std::size_t>(k)];
    const double lower = 235 - 75.0 / 180.0 * phase[static_cast<std::size_t>(k)];
    for (const auto& [y, first, last] : {std::tuple{upper, 0, 157}, std::tuple{lower, 158, 349}}) {
      int found = -1;
      for (int row = first; row <= last; ++row)
        if (plot.pixel(1, x, row) == 15) {
          EXPECT_EQ(found, -1) << "two dots at x = " << x;
          found = row;
        }
      EXPECT_LE(std::abs(found - y), 0.5 + 1e-4) << "frequency " << k << " expected near y = " << y;
      dots.insert({x, found});
    }
  }
  const std::vector<std::pair<int, int>> frame{{0, 5},   {0, 80},    {0, 154},   {0, 160}, {0, 235},
                                               {0, 310}, {300, 155}, {600, 155}, {1, 235}, {600, 235},
                                               {5, 5},   {5, 80},    {5, 160},   {5, 235}};
  for (const auto& [x, y] : frame)
    if (!dots.count({x, y})) {
      EXPECT_EQ(plot.pixel(1, x, y), 9) << "(" << x << ", " << y << ")";
    }
  // The lower base line stands in the middle of its panel, not at its foot.
  EXPECT_EQ(plot.pixel(1, 301, 310), 0);
  EXPECT_EQ(plot.pixel(1, 1, 310), 0);
  int white = 0;
  for (int y = 0; y < console::plot_height; ++y)
    for (int x = 0; x < console::plot_width; ++x) white += plot.pixel(1, x, y) == 15;
  EXPECT_EQ(white, static_cast<int>(dots.size()));
}

std::array<double, points> filled(double value) {
  std::array<double, points> values;
  values.fill(value);
  return values;
}

TEST(ThrmShift, MenuOffersTheShiftingTheoremAndItsExit) {
  const auto run = run_script(thrm_shift::run, "a32");
  ASSERT_EQ(run.snapshots.size(), 4u);
  for (std::size_t shown = 0; shown < 3; ++shown) dft::testing::expect_menu(run.snapshots[shown], menu_entry);
  EXPECT_EQ(run.result.status, 0);
}

// One block of the explanatory text, from its first stored line.
void expect_intro_block(const Snapshot& screen, std::size_t first_line) {
  dft::testing::expect_intro(screen, std::span(stated_intro).subspan(first_line, block_lines), block_lines);
}

TEST(ThrmShift, ImpulseAtTimeZeroHasUnitMagnitudesAndZeroPhases) {
  const Snapshot& intro = shifts_0_1_8_snapshots().at(1);
  expect_intro_block(intro, 0);
  EXPECT_EQ(intro.plot->foreground(), 15);

  const Snapshot& table = impulse(time_table);
  EXPECT_EQ(trimmed_rows(table)[0], "");
  EXPECT_EQ(trimmed_rows(table)[1], "                  IMPULSE FUNCTION");
  EXPECT_EQ(trimmed_rows(table)[2], "");
  expect_time_table(table, 4, 0);

  const Snapshot& spectrum_screen = impulse(spectrum);
  expect_spectrum_screen(spectrum_screen);
  EXPECT_EQ(spectrum_screen.row(5), " 0       +1.00000      +0.00000    16      +1.00000      +0.00000    " +
                                        std::string(80 - 69, ' '));
  expect_shifted_spectrum(spectrum_screen, 0);
  // Magnitude 1 stands 4.6875 pixels above its base line, at y = 150.3125;
  // phase 0 lies on the lower base line.
  expect_plot(impulse(plot), filled(1.0), filled(0.0));
  EXPECT_EQ(impulse(plot).plot->pixel(1, 0, 150), 15);
  EXPECT_EQ(impulse(plot).plot->pixel(1, 0, 235), 15);
}

TEST(ThrmShift, ShiftOneAddsElevenAndAQuarterDegreesPerFrequency) {
  const Snapshot& ask = shifted(0, prompt);
  EXPECT_EQ(ask.reason, console::ShowReason::waiting_for_reply);
  EXPECT_EQ(trimmed_rows(ask)[0], shift_prompt);
  EXPECT_EQ(ask.cursor_row, 1);

  const Snapshot& table = shifted(0, time_table);
  EXPECT_EQ(trimmed_rows(table)[0], std::string(shift_prompt) + " 1");
  expect_time_table(table, 2, 1);
  EXPECT_EQ(table.row(5).substr(0, 35), " 1      +32.00000      +0.00000    ");

  const Snapshot& spectrum_screen = shifted(0, spectrum);
  expect_spectrum_screen(spectrum_screen);
  expect_shifted_spectrum(spectrum_screen, 1);
  const dft::testing::TableValues values = read_table(spectrum_screen, 5);
  expect_plot(shifted(0, plot), values.first, values.second);

  const Snapshot& asked = shifted(0, continue_question);
  EXPECT_EQ(asked.reason, console::ShowReason::waiting_for_key);
  EXPECT_EQ(trimmed_rows(asked)[0], question);
  EXPECT_EQ(asked.cursor_row, 2);
}

TEST(ThrmShift, ShiftEightCyclesThePhaseThroughQuarterTurns) {
  const Snapshot& ask = shifted(1, prompt);
  EXPECT_EQ(trimmed_rows(ask)[0], question);
  EXPECT_EQ(trimmed_rows(ask)[1], shift_prompt);
  expect_time_table(shifted(1, time_table), 3, 8);

  const Snapshot& spectrum_screen = shifted(1, spectrum);
  expect_shifted_spectrum(spectrum_screen, 8);
  const dft::testing::TableValues values = read_table(spectrum_screen, 5);
  expect_plot(shifted(1, plot), filled(1.0), values.second);
}

TEST(ThrmShift, OnlyCapitalYContinuesTheIllustration) {
  const auto& snapshots = shifts_0_1_8_snapshots();
  const std::size_t after_y = first_pass + 2 * pass_waits;
  ASSERT_EQ(snapshots.size(), after_y + 2);
  EXPECT_EQ(trimmed_rows(snapshots[after_y])[4], " 1 = SHIFTING THEOREM");
  EXPECT_EQ(snapshots.back().reason, console::ShowReason::ended);

  for (const char* key : {"N", "\n", " "}) {
    SCOPED_TRACE(testing::PrintToString(std::string(key)));
    const auto run = run_script(thrm_shift::run, "1\n\n\n\n" + pass("3") + key + "2");
    ASSERT_EQ(run.snapshots.size(), first_pass + pass_waits + 2);
    EXPECT_EQ(trimmed_rows(run.snapshots[first_pass + pass_waits])[9], "          MAKE SELECTION");
  }
}

TEST(ThrmShift, ShiftsOutsideTheTimeColumnAreRefusedAndAskedAgain) {
  struct Case {
    const char* reply;
    bool refused;
  };
  const Case cases[] = {{"-1", true}, {"33", true}, {"1E30", true}, {"-1E30", true}, {"-0.4", false},
                        {"31.6", false}, {"32.5", false}, {"32", false}, {"0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const auto run = run_script(thrm_shift::run, "1\n\n\n\n" + std::string(c.reply) + "\n4\n\n\n\nN2");
    const Snapshot& next = run.snapshots.at(first_pass + 1);
    const auto rows = trimmed_rows(next);
    EXPECT_EQ(rows[0], std::string(shift_prompt) + " " + c.reply);
    if (c.refused) {
      EXPECT_EQ(rows[1], refusal);
      EXPECT_EQ(rows[2], shift_prompt);
      EXPECT_EQ(next.reason, console::ShowReason::waiting_for_reply);
      expect_time_table(run.snapshots.at(first_pass + 2), 4, 4);
    } else {
      EXPECT_EQ(rows[1], time_heading);
    }
  }
}

// The impulse in row 32 lies outside the 32 transformed rows.
TEST(ThrmShift, ShiftThirtyTwoGivesTheAllZeroSpectrum) {
  const auto run = run_script(thrm_shift::run, "1\n\n\n\n" + pass("32") + "N2");
  expect_time_table(run.snapshots.at(first_pass + time_table), 2, -1);
  const dft::testing::TableValues table = read_table(run.snapshots.at(first_pass + spectrum), 5);
  for (std::size_t k = 0; k < points; ++k) {
    EXPECT_EQ(table.first_text[k], "+0.00000");
    EXPECT_EQ(table.second_text[k], "+0.00000");
  }
  expect_plot(run.snapshots.at(first_pass + plot), filled(0.0), filled(0.0));
}

TEST(ThrmShift, EachRunShowsTheNextTextBlockAndTheThirdStartsAgain) {
  const std::string one_run = "1\n\n\n\n" + pass("0") + "N";
  const auto run = run_script(thrm_shift::run, one_run + one_run + one_run + "2");
  const std::size_t run_waits = 1 + 3 + pass_waits;  // intro, impulse screens, one pass
  for (const auto& [shown, first_line] : {std::pair{0, 0}, std::pair{1, 10}, std::pair{2, 0}}) {
    SCOPED_TRACE(shown);
    expect_intro_block(run.snapshots.at(1 + static_cast<std::size_t>(shown) * (run_waits + 1)),
                       static_cast<std::size_t>(first_line));
  }
  // Each run starts from an impulse at time 0 again.
  expect_time_table(run.snapshots.at(2 + 2 * (run_waits + 1)), 4, 0);
  EXPECT_EQ(run.last().reason, console::ShowReason::ended);
}

}  // namespace
}  // namespace thrm_shift
