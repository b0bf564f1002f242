#include "dirtime_a.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "script_run.hpp"

namespace dirtime_a {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;

constexpr const char* heading = "FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)";

// Entry 1, Enter at the text, then the size N; the run stops at the pause
// under the table.
console::testing::ScriptRun trial(int N) { return run_script(run, "1\n" + std::to_string(N) + "\n"); }

TEST(DirtimeA, EightPointsGiveOnesUpToHalfTheSizeAndZerosAbove) {
  const auto rows = trimmed_rows(trial(3).last());
  const std::vector<std::string> expected{
      "",
      "",
      heading,
      "",
      " 0       +1.00000      +0.00000     4      +1.00000      +0.00000",
      " 1       +1.00000      +0.00000     5      +0.00000      +0.00000",
      " 2       +1.00000      +0.00000     6      +0.00000      +0.00000",
      " 3       +1.00000      +0.00000     7      +0.00000      +0.00000",
      "TIME WAS  0  SECONDS",
      "",
      "C/R TO CONTINUE?"};
  for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r], r < expected.size() ? expected[r] : "") << r + 1;
}

TEST(DirtimeA, SixtyFourPointsFillThirtyTwoRowsAboveTheTimeLine) {
  // 4 heading rows, 32 table rows and 3 more lines: the screen has scrolled
  // by 15 rows, so row 1 shows the table row of frequency 11.
  const auto screen = trial(6).last();
  for (int K = 11; K <= 31; ++K) {
    const std::string left = std::to_string(K) + "       +1.00000      +0.00000    ";
    EXPECT_TRUE(row_matches(screen.row(K - 10), left + std::to_string(32 + K) + "      +0.00000      +0.00000"))
        << "frequency " << K;
  }
  EXPECT_TRUE(row_matches(screen.row(22), "TIME WAS  0  SECONDS"));
  EXPECT_TRUE(row_matches(screen.row(23), ""));
  EXPECT_TRUE(row_matches(screen.row(24), "C/R TO CONTINUE?"));
}

// The impulse of the trials only reads the table at time 0; a cosine and a
// sine show whether every entry of TW sits where the transform reads it.
TEST(DirtimeA, HalfSpectrumOfACosineAndASineIsTheForwardTransformUpToHalfTheSize) {
  console::ScriptDevice device;
  console::Console con(device);
  DirtimeA trial(con);
  trial.set_Q(16.0f);
  const double step = 2 * 3.14159265358979 / 16;
  for (int I = 0; I <= 15; ++I)
    trial.C(I, 1) = static_cast<float>(3 * std::cos(3 * step * I) + 2 * std::sin(5 * step * I));
  // SRC 1, DST 2, DIV 16, SGN -1.
  trial.set_forward_settings();
  trial.prepare_size();
  trial.half_spectrum_transform();
  for (int K = 0; K <= 8; ++K) {
    EXPECT_NEAR(trial.C(K, 2), K == 3 ? 1.5 : 0.0, 1e-6) << K;
    EXPECT_NEAR(trial.S(K, 2), K == 5 ? 1.0 : 0.0, 1e-6) << K;
  }
  // Above half the size nothing is computed: the cleared cells stay 0.
  for (int K = 9; K <= 16; ++K) {
    EXPECT_EQ(trial.C(K, 2), 0.0f) << K;
    EXPECT_EQ(trial.S(K, 2), 0.0f) << K;
  }
}

}  // namespace
}  // namespace dirtime_a
