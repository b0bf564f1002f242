/*
 * Plays scripted keys into the trial and compares the last screen with the expected table, once
 * for a size that fits the screen and once for one that scrolls. The impulse input makes every
 * magnitude 1 and every phase 0, in both halves of the spectrum.
 */
#include "dirtime_b.hpp"

#include <gtest/gtest.h>

#include <string>

#include "script_run.hpp"

namespace dirtime_b {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;

constexpr const char* heading = "FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)";

// The script stops after the size, so the last screen is the one at the pause under the table.
console::testing::ScriptRun trial(int N) { return run_script(run, "1\n" + std::to_string(N) + "\n"); }

TEST(DirtimeB, EightPointsGiveMagnitudeOneAndPhaseZeroAtEveryFrequency) {
  const auto rows = trimmed_rows(trial(3).last());
  const std::vector<std::string> expected{
      "",
      "",
      heading,
      "",
      " 0       +1.00000      +0.00000     4      +1.00000      +0.00000",
      " 1       +1.00000      +0.00000     5      +1.00000      +0.00000",
      " 2       +1.00000      +0.00000     6      +1.00000      +0.00000",
      " 3       +1.00000      +0.00000     7      +1.00000      +0.00000",
      "TIME WAS  0  SECONDS",
      "",
      "C/R TO CONTINUE?"};
  // Rows beyond the expected list must be blank.
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], r < expected.size() ? expected[r] : "") << r + 1;
}

TEST(DirtimeB, TwoHundredFiftySixPointsPrintThreeDigitIndicesWithTheOverflowMarker) {
  // 128 table rows: the screen has scrolled so that row 1 shows frequency
  // 107; every index from 100 on is wider than its field and pushes the
  // rest of its row one place right.
  const auto screen = trial(8).last();
  for (int K = 107; K <= 127; ++K) {
    std::string expected = "%";
    expected += std::to_string(K) + "       +1.00000      +0.00000    %";
    // The right half lists K + 128, so 107 stands beside 235 and both need the marker.
    expected += std::to_string(128 + K) + "      +1.00000      +0.00000";
    EXPECT_TRUE(row_matches(screen.row(K - 106), expected))
        << "frequency " << K;
  }
  EXPECT_TRUE(row_matches(screen.row(22), "TIME WAS  0  SECONDS"));
  EXPECT_TRUE(row_matches(screen.row(24), "C/R TO CONTINUE?"));
}

}  // namespace
}  // namespace dirtime_b
