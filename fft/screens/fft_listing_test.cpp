/*
 * Runs the listing and the timed run against a scripted console device and compares the resulting
 * screen text. The device supplies the key input and the clock readings, so the printed time is
 * fixed in advance. The timed runs are checked on the first snapshot of the screen; the other
 * tests print straight to a console and look at its last line, cursor or work note.
 */
#include "fft_listing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_device.hpp"
#include "script_run.hpp"

namespace fft {
namespace {

using console::testing::row_matches;
using console::testing::run_script;

constexpr RunHeader forward_header{"FREQ   F(COS)       F(SIN)       ", "FREQ   F(COS)       F(SIN)"};
constexpr ListingFormat three_digits{"###", "+##.#####"};

// The spectrum of the 4-point triangle, its zeros as the rounding residues
// of either sign that a transform leaves.
const std::vector<float> spectrum_real{-2e-8f, 0.5f, 3e-9f, 0.5f, 99.0f};
// The fifth value, 99, lies beyond the four points. With five values half is 2, so the lines cover
// points 0 to 3, and a 99 on the screen would mean that the extra point was listed.
const std::vector<float> spectrum_imaginary{0.0f, -1e-8f, 1e-8f, -0.0f, 99.0f};

TEST(FftListing, TimedRunAtFourPointsToTheCharacter) {
  int clock_reads_at_transform = -1;
  console::ScriptDevice device("\n");
  // Both readings and their difference of 0.25 are exact in a float, so the time can be compared
  // as text.
  device.set_clock({3600.5, 3600.75});
  const auto run = run_script(
      [&](console::Console& con) {
        transform_run(con, forward_header, three_digits, [&] {
          // Counted inside the transform: 1 here and 2 after the run show that the transform lies
          // between the two readings.
          clock_reads_at_transform = device.clock_reads();
          return TransformResult{spectrum_real, spectrum_imaginary};
        });
      },
      device);
  EXPECT_EQ(clock_reads_at_transform, 1);
  EXPECT_EQ(device.clock_reads(), 2);
  ASSERT_GE(run.snapshots.size(), 1u);
  const auto& screen = run.snapshots[0];
  const std::vector<std::string> rows = console::testing::trimmed_rows(screen);
  EXPECT_EQ(rows[0], "FREQ   F(COS)       F(SIN)       FREQ   F(COS)       F(SIN)");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "");
  EXPECT_TRUE(row_matches(rows[3], "  0    ~0.00000     +0.00000        2    ~0.00000     ~0.00000"));
  EXPECT_TRUE(row_matches(rows[4], "  1    +0.50000     ~0.00000        3    +0.50000     ~0.00000"));
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(rows[6], "TIME = .25");
  EXPECT_EQ(rows[7], "");
  EXPECT_EQ(rows[8], "");
  EXPECT_EQ(rows[9], "C/R TO CONTINUE:?");
  EXPECT_EQ(screen.cursor_row, 10);
  // The prompt with its question mark takes 17 characters; column 19, counted from one, leaves one
  // blank after it, which the trimmed row does not show.
  EXPECT_EQ(screen.cursor_column, 19);
  for (std::size_t row = 10; row < rows.size(); ++row) EXPECT_EQ(rows[row], "") << "row " << row + 1;
}

TEST(FftListing, InverseRunAtTwoPointsToSixDecimalsWithinOneClockTick) {
  console::ScriptDevice device("\n");
  // Equal readings make the elapsed time exactly zero, which must still print as a number.
  device.set_clock({50.0, 50.0});
  const auto run = run_script(
      [&](console::Console& con) {
        transform_run(con, {"TIME    AMPLITUDE   NOT USED     ", "TIME   AMPLITUDE     NOT USED"},
                      {"####", "+##.######"}, [&] {
                        // Two points: one line.
                        return TransformResult{std::span(spectrum_real).first(2),
                                               std::span(spectrum_imaginary).first(2)};
                      });
      },
      device);
  const std::vector<std::string> rows = console::testing::trimmed_rows(run.snapshots[0]);
  EXPECT_EQ(rows[0], "TIME    AMPLITUDE   NOT USED     TIME   AMPLITUDE     NOT USED");
  EXPECT_TRUE(row_matches(rows[3], "   0    ~0.000000     +0.000000         1    +0.500000     ~0.000000"));
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], "TIME = 0") << "both readings in the same tick";
  EXPECT_EQ(rows[8], "C/R TO CONTINUE:?");
}

// Indices wider than their pattern show the overflow marker and push the
// rest of the line to the right.
TEST(FftListing, IndexOverflowAtThePatternWidths) {
  struct Case {
    int Q;
    ListingFormat format;
    std::string last_line;
  };
  // Each last line pairs Q/2 − 1 with Q − 1. For Q = 1024 these are 511, which fits three digits,
  // and 1023, which does not, so only the right index is marked; for Q = 2048 both are. The case
  // of 16 fits its two digits and shows no marker.
  const std::vector<Case> cases{
      {1024, {"###", "+##.#####"}, "511    +0.25000     -0.75000      %1023    +0.25000     -0.75000"},
      {2048, {"###", "+##.#####"}, "%1023    +0.25000     -0.75000      %2047    +0.25000     -0.75000"},
      {16384, {"####", "+##.######"}, "8191    +0.250000     -0.750000      %16383    +0.250000     -0.750000"},
      {32768, {"####", "+##.######"},
       "%16383    +0.250000     -0.750000      %32767    +0.250000     -0.750000"},
      {16, {"##", "+##.#####"}, " 7    +0.25000     -0.75000      15    +0.25000     -0.75000"},
  };
  for (const Case& c : cases) {
    const std::vector<float> real(static_cast<std::size_t>(c.Q) + 1, 0.25f);
    const std::vector<float> imaginary(static_cast<std::size_t>(c.Q) + 1, -0.75f);
    console::ScriptDevice device;
    console::Console con(device);
    print_fft_table(con, c.format, real, imaginary);
    // Rows count from one: the 8 lines for Q = 16 leave the last in row 8. From 24 lines on, the
    // line end after the last one has scrolled the screen, so it is expected in row 23.
    const int last_row = c.Q / 2 >= 24 ? 23 : c.Q / 2;
    std::string row = con.text_screen().row_text(last_row);
    // Cuts trailing blanks; for a row of blanks only, npos + 1 wraps to 0 and the whole row goes.
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, c.last_line) << "Q = " << c.Q;
    EXPECT_EQ(con.cursor_column(), 1);
  }
}

// Only a listing of more than 1,000 lines is long work for a status line.
TEST(FftListing, ALongListingTellsTheConsoleHowFarItHasCome) {
  // These give 1000 and 1002 lines, one on the limit and one just above it, as the limit itself
  // does not count as long.
  for (int Q : {2000, 2004}) {
    const std::vector<float> values(static_cast<std::size_t>(Q), 0.0f);
    console::ScriptDevice device;
    console::Console con(device);
    print_fft_table(con, {"####", "+##.#####"}, values, values);
    EXPECT_EQ(con.notes().working, Q / 2 > 1000) << Q;
    if (con.notes().working) {
      EXPECT_EQ(con.notes().work.what, "listing");
      // The last report is made after the last line with I + 1 = 1002, so done reaches the total,
      // and the note still stands when the listing returns.
      EXPECT_EQ(con.notes().work.done, Q / 2);
      EXPECT_EQ(con.notes().work.total, Q / 2);
    }
  }
}

}  // namespace
}  // namespace fft
