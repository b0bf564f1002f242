#include "thrm_similar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "script_run.hpp"
#include "table_rows.hpp"
#include "theorem_screens.hpp"

namespace thrm_similar {
namespace {

// The eleven lines of the explanatory text as they must read, trailing
// blanks included, written out here rather than taken from the program.
constexpr std::array<std::string_view, 11> stated_intro{
    "                SIMILARITY THEOREM TEST",
    " ",
    "This routine illustrates the Similarity Theorem by generating a",
    "single cycle of SIN^2 wave.  The number of data points over which  ",
    "this function is spread is specified by the variable F9, which the",
    "user is asked to specify at the beginning of the illustration.  By ",
    "specifying various widths of the function and observing the ",
    "resulting changes in the spectrum the similarity phenomenon is",
    "completely demonstrated.",
    " ",
    " ",
};

using console::Snapshot;
using console::testing::run_script;
using console::testing::trimmed_rows;

const std::string rectangular_heading = "FREQ    F(COS)      F(SIN)      FREQ     F(COS)    F(SIN)";
const std::string time_heading = " T                              T";

// The keys of one pass after the intro: the width, then a carriage return
// for the time table, the spectrum table and the plot.
std::string pass_keys(std::string_view width) { return std::string(width) + "\n\n\n\n"; }

// The screens of a run that goes from the menu through one pass and back.
enum Screen { menu, intro, width_prompt, time_table, spectrum_table, plot, more, menu_again };

// The screens of one pass in a run, from its width prompt on.
struct Pass {
  const Snapshot* prompt;
  const Snapshot* time;
  const Snapshot* spectrum;
  const Snapshot* plot;
  const Snapshot* more;
};

Pass pass_at(const console::testing::ScriptRun& run, std::size_t first) {
  return Pass{&run.snapshots[first], &run.snapshots[first + 1], &run.snapshots[first + 2],
              &run.snapshots[first + 3], &run.snapshots[first + 4]};
}

// One run: menu, intro, one pass with this width reply, "N", exit.
console::testing::ScriptRun one_pass(std::string_view width) {
  return run_script(thrm_similar::run, "1\n" + pass_keys(width) + "N2");
}

struct Column {
  std::array<float, 32> first{};   // C: the time value, or F(COS)
  std::array<float, 32> second{};  // S: zero in time, or F(SIN)
};

Column read_column(const Snapshot& screen, int first_row) {
  Column column;
  EXPECT_TRUE(dft::testing::read_table([&](int r) { return screen.row(r); }, first_row, 32, column.first,
                                        column.second));
  return column;
}

// The table shows five decimals; single precision moves the last one by a
// unit or so for values up to 32.
constexpr float tolerance = 3e-5f;

// The time rows a pulse of width F9 fills, every other row of the 32 being 0.
struct PulseCase {
  const char* width_reply;
  std::map<int, float> time_rows;
  std::map<int, float> cosine_parts;  // F(COS) at these frequencies; every F(SIN) is 0
  const char* title_width;
};

// Width 16: one cycle of 32 sin^2(pi I / 32) over the whole time axis.
std::map<int, float> whole_cycle() {
  std::map<int, float> rows;
  for (int i = 1; i < 32; ++i) rows[i] = static_cast<float>(32 * std::pow(std::sin(M_PI * i / 32), 2));
  return rows;
}

const std::vector<PulseCase>& pulse_cases() {
  static const std::vector<PulseCase> cases{
      // An impulse at the middle: F(COS) alternates +1, -1.
      {"1", {{16, 32}}, {{0, 1}, {1, -1}, {2, 1}, {7, -1}, {16, 1}, {17, -1}, {30, 1}, {31, -1}}, "1"},
      {"4",
       {{13, 4.68629f}, {14, 16}, {15, 27.31371f}, {16, 32}, {17, 27.31371f}, {18, 16}, {19, 4.68629f}},
       {{0, 4},
        {1, -3.84172f},
        {2, 3.39635f},
        {3, -2.74495f},
        {4, 2},
        {5, -1.27847f},
        {6, 0.67558f},
        {7, -0.24644f},
        {8, 0},
        {24, 0},
        {25, -0.24644f},
        {31, -3.84172f}},
       "4"},
      // One whole cycle over the 32 rows: only frequencies 0, 1 and 31.
      {"16",
       whole_cycle(),
       {{0, 16}, {1, -8}, {2, 0}, {3, 0}, {15, 0}, {16, 0}, {30, 0}, {31, -8}},
       "16"},
  };
  return cases;
}

TEST(ThrmSimilar, MenuOffersTheSimilarityTheoremAndComesBackAfterIt) {
  const auto run = one_pass("4");
  ASSERT_EQ(run.snapshots.size(), 9u);
  EXPECT_EQ(run.result.status, 0);
  for (Screen screen : {menu, menu_again}) dft::testing::expect_menu(run.snapshots[screen], " 1 = SIMILARITY THEOREM");
  EXPECT_EQ(run.last().reason, console::ShowReason::ended);
}

TEST(ThrmSimilar, IntroShowsElevenLinesInWhiteOnBlue) {
  const auto run = one_pass("4");
  ASSERT_EQ(run.snapshots.size(), 9u);
  dft::testing::expect_intro(run.snapshots[intro], stated_intro);
}

TEST(ThrmSimilar, PassScreenShowsThePreviousWidthThePromptTheTitleAndThePulse) {
  const auto run = one_pass("4");
  ASSERT_EQ(run.snapshots.size(), 9u);
  const Snapshot& prompt = run.snapshots[width_prompt];
  EXPECT_EQ(prompt.row(1).substr(0, 11), "WIDTH = 0  ");
  EXPECT_EQ(prompt.row(2).substr(0, 9), "WIDTH ?  ");
  EXPECT_EQ(prompt.cursor_row, 2);
  EXPECT_EQ(prompt.cursor_column, 9);

  const Snapshot& time = run.snapshots[time_table];
  const auto rows = trimmed_rows(time);
  EXPECT_EQ(rows[0], "WIDTH = 0");
  EXPECT_EQ(rows[1], "WIDTH ? 4");
  EXPECT_EQ(time.row(3).substr(0, 41), "             SIMILARITY TEST - WIDTH = 4 ");
  EXPECT_EQ(rows[3], time_heading);
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], " 0       +0.00000      +0.00000    16     +32.00000      +0.00000");
  EXPECT_EQ(rows[21], "");
  EXPECT_EQ(rows[22], "C/R TO CONTINUE?");

  const auto spectrum = trimmed_rows(run.snapshots[spectrum_table]);
  EXPECT_EQ(spectrum[0], "");
  EXPECT_EQ(spectrum[1], "");
  EXPECT_EQ(spectrum[2], rectangular_heading);
  EXPECT_EQ(spectrum[3], "");
  EXPECT_EQ(spectrum[20], "");
  EXPECT_EQ(spectrum[21], "C/R TO CONTINUE?");

  // After the plot the text screen is empty but for the question.
  const Snapshot& question = run.snapshots[more];
  EXPECT_FALSE(question.plot);
  EXPECT_EQ(question.row(1).substr(0, 12), "MORE (Y/N)? ");
  EXPECT_EQ(question.cursor_column, 12);
  for (std::size_t r = 1; r < 25; ++r) EXPECT_EQ(trimmed_rows(question)[r], "");
}

// The title, the time table and the spectrum of one pass against its case.
void expect_pulse(const Pass& pass, const PulseCase& c) {
  EXPECT_EQ(trimmed_rows(*pass.time)[2], std::string("             SIMILARITY TEST - WIDTH = ") + c.title_width);

  const Column time = read_column(*pass.time, 6);
  for (int i = 0; i < 32; ++i) {
    const auto found = c.time_rows.find(i);
    const float expected = found == c.time_rows.end() ? 0.0f : found->second;
    // Away from the pulse rows are 0 exactly; within it, to the table's digits.
    EXPECT_NEAR(time.first[static_cast<std::size_t>(i)], expected, tolerance) << "row " << i;
    EXPECT_EQ(time.second[static_cast<std::size_t>(i)], 0.0f) << "row " << i;
  }

  const Column spectrum = read_column(*pass.spectrum, 5);
  for (const auto& [k, cosine] : c.cosine_parts)
    EXPECT_NEAR(spectrum.first[static_cast<std::size_t>(k)], cosine, tolerance) << "frequency " << k;
  // The pulse is even about its middle, so every sine part vanishes.
  for (std::size_t k = 0; k < 32; ++k) EXPECT_NEAR(spectrum.second[k], 0.0f, tolerance) << "frequency " << k;
}

TEST(ThrmSimilar, PulsesOfWidthOneFourAndSixteenAndTheirSpectra) {
  for (const PulseCase& c : pulse_cases()) {
    SCOPED_TRACE(std::string("width ") + c.width_reply);
    const auto run = one_pass(c.width_reply);
    ASSERT_EQ(run.snapshots.size(), 9u);
    expect_pulse(pass_at(run, width_prompt), c);
  }
}

TEST(ThrmSimilar, EachPassStartsFromClearedColumns) {
  // Widest first: a narrower pass shows nothing of the pulse or the spectrum
  // before it.
  const std::array<std::size_t, 3> order{2, 0, 1};
  std::string keys = "1\n";
  for (std::size_t p = 0; p < order.size(); ++p)
    keys += pass_keys(pulse_cases()[order[p]].width_reply) + (p + 1 < order.size() ? "Y" : "N2");
  const auto run = run_script(thrm_similar::run, keys);
  ASSERT_EQ(run.snapshots.size(), 2u + 5u * order.size() + 2u);
  for (std::size_t p = 0; p < order.size(); ++p) {
    const PulseCase& c = pulse_cases()[order[p]];
    SCOPED_TRACE(std::string("pass ") + std::to_string(p) + ", width " + c.width_reply);
    expect_pulse(pass_at(run, 2 + 5 * p), c);
  }
}

// --- The plot ----------------------------------------------------------------

constexpr int white = 15;
constexpr int light_blue = 9;

int whole(float v) { return static_cast<int>(std::nearbyint(v)); }

TEST(ThrmSimilar, PlotOfWidthOneShowsEveryMagnitudeOneAndTheImpulseAtTheMiddle) {
  const auto run = one_pass("1");
  ASSERT_EQ(run.snapshots.size(), 9u);
  ASSERT_TRUE(run.snapshots[plot].plot);
  const console::PlotSurface& surface = *run.snapshots[plot].plot;
  EXPECT_EQ(surface.visual_page(), 1);
  EXPECT_EQ(surface.background(), 1);
  // The core's frame: both base lines at the foot of their panels.
  for (int x : {1, 200, 599}) {
    EXPECT_EQ(surface.pixel(1, x, 155), light_blue) << x;
    EXPECT_EQ(surface.pixel(1, x, 310), light_blue) << x;
  }
  for (int x : {6, 200, 599}) EXPECT_EQ(surface.pixel(1, x, 235), 0) << x;
  for (int y : {5, 80, 160, 235}) EXPECT_EQ(surface.pixel(1, 5, y), light_blue) << "tick at y " << y;
  EXPECT_EQ(surface.row_text(1, 1).substr(0, 5), "  16 ");
  EXPECT_EQ(surface.row_text(1, 6).substr(0, 4), "  8 ");
  EXPECT_EQ(surface.row_text(1, 12).substr(0, 5), "  64 ");
  EXPECT_EQ(surface.row_text(1, 17).substr(0, 5), "  32 ");
  EXPECT_EQ(surface.row_text(1, 2).substr(9, 23), "FREQUENCY DOMAIN (MAG) ");
  EXPECT_EQ(surface.row_text(1, 14).substr(11, 12), "TIME DOMAIN ");
  EXPECT_EQ(surface.row_text(1, 24).substr(0, 17), "C/R TO CONTINUE? ");

  // Magnitude 1 is 9.375 pixels above the base line: y = 145.625.
  for (int k = 0; k < 32; ++k) {
    const int x = whole(k * 18.75f);
    EXPECT_EQ(surface.pixel(1, x, 146), white) << "frequency " << k;
    EXPECT_EQ(surface.pixel(1, x, k == 16 ? 235 : 310), white) << "sample " << k;
  }
  // The impulse of 32 stands 75 pixels above the base line, at the middle.
  EXPECT_EQ(surface.pixel(1, 300, 310), light_blue);
  int white_pixels = 0;
  for (int y = 0; y < console::plot_height; ++y)
    for (int x = 0; x < console::plot_width; ++x) white_pixels += surface.pixel(1, x, y) == white;
  EXPECT_EQ(white_pixels, 32 + 32);
}

TEST(ThrmSimilar, PlotOfWidthSixteenReachesTheTopWithTheMeanAtFrequencyZero) {
  const auto run = one_pass("16");
  ASSERT_EQ(run.snapshots.size(), 9u);
  const console::PlotSurface& surface = *run.snapshots[plot].plot;
  EXPECT_EQ(surface.pixel(1, 0, 5), white);
  EXPECT_EQ(surface.pixel(1, 19, 80), white);   // |F(1)| = 8: half way up
  EXPECT_EQ(surface.pixel(1, 581, 80), white);  // and its mirror at 31
  EXPECT_EQ(surface.pixel(1, 300, 235), white);  // the crest of 32 at row 16
  EXPECT_EQ(surface.pixel(1, 0, 310), white);    // row 0 holds 0
}

// --- Widths out of range, fractional widths, and the question ----------------

TEST(ThrmSimilar, WidthsOutOfRangeAreCorrectedWithTheirMessage) {
  struct Case {
    const char* reply;
    std::vector<std::string> message_rows;  // between the prompt and the title
    const char* analysed_width;
    float mean;  // F(COS) at frequency 0
  };
  const Case cases[] = {
      {"20", {" 16  COMPONENTS IS MAXIMUM"}, "16", 16},
      {"0", {"1 COMPONENT IS MINIMUM"}, "1", 1},
      {"-3", {"1 COMPONENT IS MINIMUM"}, "1", 1},
      {"0.5", {"1 COMPONENT IS MINIMUM"}, "1", 1},
      {"16", {}, "16", 16},
      {"1", {}, "1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("reply ") + c.reply);
    const auto run = one_pass(c.reply);
    ASSERT_EQ(run.snapshots.size(), 9u);
    const Snapshot& time = run.snapshots[time_table];
    const auto rows = trimmed_rows(time);
    EXPECT_EQ(rows[1], std::string("WIDTH ? ") + c.reply);
    const std::size_t title = 2 + c.message_rows.size();
    for (std::size_t m = 0; m < c.message_rows.size(); ++m) EXPECT_EQ(rows[2 + m], c.message_rows[m]);
    EXPECT_EQ(rows[title], std::string("             SIMILARITY TEST - WIDTH = ") + c.analysed_width);
    EXPECT_EQ(rows[title + 1], time_heading);
    EXPECT_EQ(rows[title + 20], "C/R TO CONTINUE?");
    const Column spectrum = read_column(run.snapshots[spectrum_table], 5);
    EXPECT_NEAR(spectrum.first[0], c.mean, tolerance);
  }
}

TEST(ThrmSimilar, AFractionalWidthWritesSomeRowsTwiceAndLeavesTheRowsBetweenAtZero) {
  // Width 2.5 steps the row from 13.5 to 18.5: the rows 14, 14, 16, 16, 18, 18
  // (halves to even). Row 18 ends with the last, zero sample.
  const auto run = one_pass("2.5");
  ASSERT_EQ(run.snapshots.size(), 9u);
  EXPECT_EQ(trimmed_rows(run.snapshots[time_table])[2], "             SIMILARITY TEST - WIDTH = 2.5");
  const Column time = read_column(run.snapshots[time_table], 6);
  for (int i = 0; i < 32; ++i) {
    const float expected = i == 14 ? 11.05573f : i == 16 ? 28.94427f : 0.0f;
    EXPECT_NEAR(time.first[static_cast<std::size_t>(i)], expected, tolerance) << "row " << i;
  }
  const Column spectrum = read_column(run.snapshots[spectrum_table], 5);
  EXPECT_NEAR(spectrum.first[0], 1.25f, tolerance);
}

TEST(ThrmSimilar, YesInEitherCaseRunsAnotherPassThatRemembersTheWidth) {
  const auto run = run_script(thrm_similar::run, "1\n" + pass_keys("4") + "Y" + pass_keys("20") + "y" + pass_keys("0.5") +
                                               "N" + "1\n" + pass_keys("2") + "\n2");
  // menu, intro, 3 passes of 5 screens, menu, intro, one pass, menu, end
  ASSERT_EQ(run.snapshots.size(), 2u + 15u + 2u + 5u + 2u);
  const std::array<const char*, 3> shown_before{"WIDTH = 0", "WIDTH = 4", "WIDTH = 16"};
  for (std::size_t p = 0; p < 3; ++p) {
    const Pass pass = pass_at(run, 2 + 5 * p);
    EXPECT_EQ(trimmed_rows(*pass.prompt)[0], shown_before[p]) << "pass " << p;
    EXPECT_EQ(trimmed_rows(*pass.prompt)[1], "WIDTH ?") << "pass " << p;
    ASSERT_TRUE(pass.plot->plot);
    EXPECT_EQ(trimmed_rows(*pass.more)[0], "MORE (Y/N)?");
  }
  // Back at the menu and in again: the intro, then the width the last pass used.
  EXPECT_EQ(trimmed_rows(run.snapshots[17])[4], " 1 = SIMILARITY THEOREM");
  ASSERT_TRUE(run.snapshots[18].plot);
  EXPECT_EQ(run.snapshots[18].plot->row_text(1, 1).substr(0, 39), std::string(stated_intro[0]));
  EXPECT_EQ(trimmed_rows(run.snapshots[19])[0], "WIDTH = 1");
  // Enter at the question leads back to the menu too.
  EXPECT_EQ(trimmed_rows(run.snapshots[24])[2], "         MAIN MENU");
  EXPECT_EQ(run.last().reason, console::ShowReason::ended);
}

TEST(ThrmSimilar, AReplyThatIsNotANumberIsAskedAgain) {
  const auto run = run_script(thrm_similar::run, "1\nabc\n" + pass_keys("4") + "N2");
  ASSERT_EQ(run.snapshots.size(), 10u);
  const auto rows = trimmed_rows(run.snapshots[3]);
  EXPECT_EQ(rows[1], "WIDTH ? abc");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], "Redo from start");
  EXPECT_EQ(rows[4], "WIDTH ?");
  // The longer screen scrolls; the title is still on it.
  const auto time = trimmed_rows(run.snapshots[4]);
  EXPECT_NE(std::find(time.begin(), time.end(), "             SIMILARITY TEST - WIDTH = 4"), time.end());
}

}  // namespace
}  // namespace thrm_similar
