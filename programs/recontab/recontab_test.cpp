/*
 * Scripts the answers to the two questions and checks the screens at which they are asked.
 * Snapshots alternate between the spectrum table, held at RECONSTRUCT, and the reconstruction
 * table, held at MORE, with one more when the program ends. Screen rows count from 1 through row()
 * and the cursor fields, but from 0 in the vector that trimmed_rows gives, so rows[20] is screen
 * row 21.
 */
#include "recontab.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "expected_rows.hpp"
#include "script_run.hpp"

namespace recontab {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;
using tutorial::testing::expect_heading_on_row_3;
using tutorial::testing::odd_harmonics_spectrum_rows;
using tutorial::testing::spectrum_heading;
using tutorial::testing::table_row;

constexpr std::string_view reconstruction_heading = "T        Z(I)        Y(I)";
// A value that is zero in exact arithmetic shows a rounding residue of either sign.
constexpr const char* residue = "~0.00000";

TEST(Recontab, SpectrumTableShowsHalfTheOddHarmonicsBesideTheirAmplitudes) {
  const auto run = run_script(recontab::run, "N");
  ASSERT_EQ(run.snapshots.size(), 2u);
  const auto& screen = run.snapshots[0];
  const auto rows = trimmed_rows(screen);
  expect_heading_on_row_3(screen, spectrum_heading);
  const auto expected = odd_harmonics_spectrum_rows();
  for (int k = 0; k <= 15; ++k)
    EXPECT_TRUE(row_matches(screen.row(5 + k), expected[static_cast<std::size_t>(k)])) << "frequency " << k;
  EXPECT_EQ(rows[20], "");
  // The untrimmed row is read because the trailing blanks matter: the question with its closing
  // blank takes 19 columns, and the 20th is the still empty place where the key will be echoed.
  EXPECT_EQ(screen.row(22).substr(0, 20), "RECONSTRUCT (Y/N)?  ");
  EXPECT_EQ(screen.cursor_row, 22);
  EXPECT_EQ(screen.cursor_column, 20);
  for (int row = 23; row <= 25; ++row) EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)], "");
}

// At sample 0 every cosine is 1, so the value is 1 + 1/9 + 1/25 + 1/49 = 1.17152. Z(I) and Y(I)
// are both matched against the same text, so a rebuilt sample that is off in the fifth decimal
// fails.
TEST(Recontab, ReconstructionTableRebuildsEverySampleToFiveDecimals) {
  // Y is even about sample 8 and odd about samples 4 and 12.
  const std::array<const char*, 16> samples{
      " 1.17152", " 0.93224", " 0.61469", " 0.30918", residue,    "-0.30918", "-0.61469", "-0.93224",
      "-1.17152", "-0.93224", "-0.61469", "-0.30918", residue,    " 0.30918", " 0.61469", " 0.93224"};

  const auto run = run_script(recontab::run, "YN");
  ASSERT_EQ(run.snapshots.size(), 3u);
  const auto& screen = run.snapshots[1];
  const auto rows = trimmed_rows(screen);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], reconstruction_heading);
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], "");
  for (int i = 0; i <= 15; ++i)
    EXPECT_TRUE(row_matches(screen.row(5 + i), table_row(i, {samples[i], samples[i]}))) << "sample " << i;
  EXPECT_EQ(rows[20], "");
  EXPECT_EQ(rows[21], "MORE (Y/N)?");
  // Unlike the first question, MORE ends its line, so the cursor waits at the start of the next
  // row.
  EXPECT_EQ(screen.cursor_row, 23);
  EXPECT_EQ(screen.cursor_column, 1);
  EXPECT_EQ(rows[22], "");
  // The answer is echoed on the row below the question.
  EXPECT_EQ(trimmed_rows(run.last())[22], "N");
}

TEST(Recontab, AnyKeyButCapitalYEndsTheProgramAtEitherQuestion) {
  struct Case {
    const char* keys;
    int echo_row;
    const char* echo_row_text;  // the row holding the echoed key, as the program ends
    int heading_row;
    std::string_view heading;
    std::size_t snapshots;
  };
  // One key ends the program at the first question, with two snapshots; a leading Y moves on to
  // the second question and adds a third. Enter leaves no visible echo, so its rows equal the
  // question alone or an empty row.
  const Case cases[] = {
      {"N", 22, "RECONSTRUCT (Y/N)? N", 3, spectrum_heading, 2},
      {"y", 22, "RECONSTRUCT (Y/N)? y", 3, spectrum_heading, 2},
      {"\n", 22, "RECONSTRUCT (Y/N)?", 3, spectrum_heading, 2},
      {"YN", 23, "N", 2, reconstruction_heading, 3},
      {"Yy", 23, "y", 2, reconstruction_heading, 3},
      {"Y\n", 23, "", 2, reconstruction_heading, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.keys)));
    const auto run = run_script(recontab::run, c.keys);
    EXPECT_EQ(run.result.status, 0);
    // This must stop the test on a mismatch, since the count is used below to index the snapshot
    // before the last.
    ASSERT_EQ(run.snapshots.size(), c.snapshots);
    EXPECT_EQ(run.last().reason, console::ShowReason::ended);
    const auto rows = trimmed_rows(run.last());
    EXPECT_EQ(rows[static_cast<std::size_t>(c.echo_row - 1)], c.echo_row_text);
    EXPECT_EQ(rows[static_cast<std::size_t>(c.heading_row - 1)], c.heading);
    // Apart from the echoed key the screen is left as it was at the question.
    const auto at_question = trimmed_rows(run.snapshots[c.snapshots - 2]);
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (static_cast<int>(r) != c.echo_row - 1) {
        EXPECT_EQ(rows[r], at_question[r]) << "row " << r + 1;
      }
  }
}

TEST(Recontab, SecondPassShowsExactlyTheSameTwoTables) {
  // The answers Y, Y, Y, N walk through both tables twice: snapshots 0 and 2 are spectra, 1 and 3
  // reconstructions, 4 the end. Equal screens show that the second pass starts from cleared sums
  // and a cleared screen.
  const auto run = run_script(recontab::run, "YYYN");
  ASSERT_EQ(run.snapshots.size(), 5u);
  EXPECT_EQ(trimmed_rows(run.snapshots[2]), trimmed_rows(run.snapshots[0]));
  EXPECT_EQ(trimmed_rows(run.snapshots[3]), trimmed_rows(run.snapshots[1]));
  EXPECT_EQ(trimmed_rows(run.snapshots[2])[2], spectrum_heading);
  EXPECT_EQ(trimmed_rows(run.snapshots[3])[1], reconstruction_heading);
}

}  // namespace
}  // namespace recontab
