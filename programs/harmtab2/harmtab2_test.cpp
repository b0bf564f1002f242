/*
 * Runs the program once against a scripted console and checks the printed table, then the prompt
 * before and after the reply N.
 */
#include "harmtab2.hpp"

#include <gtest/gtest.h>

#include "script_run.hpp"

namespace harmtab2 {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;

TEST(Harmtab2, APhaseShiftSplitsTheCosineIntoCosineAndSineParts) {
  const auto run = run_script(harmtab2::run, "N");
  const auto rows = trimmed_rows(run.snapshots.at(0));
  EXPECT_EQ(rows[2], "FREQ    F(COS)      F(SIN)      Y(COS)      Y(SIN)");
  for (int k = 0; k <= 15; ++k) {
    // Rows count from 0 here: the heading is rows[2], and frequency 0 stands in rows[4].
    const std::string& row = rows[static_cast<std::size_t>(4 + k)];
    std::string lead(1, ' ');
    lead += std::to_string(k);
    lead += "     ";
    // cos(X + X0) = cos X0 cos X - sin X0 sin X, so F(COS) is 0.38268 / 2 and F(SIN) is -0.92388 /
    // 2. Frequency 15 mirrors 1 with the sine's sign reversed.
    if (k == 1)
      EXPECT_TRUE(row_matches(row, lead + " 0.19134    -0.46194     0.38268     0.92388"));
    else if (k == 15)
      EXPECT_TRUE(row_matches(row, lead + " 0.19134     0.46194     0.00000     0.00000"));
    else
      EXPECT_TRUE(row_matches(row, lead + "~0.00000    ~0.00000     0.00000     0.00000")) << "frequency " << k;
  }
  EXPECT_EQ(rows[21], "MORE (Y/N)?");
  EXPECT_EQ(trimmed_rows(run.last())[21], "MORE (Y/N)? N");
}

}  // namespace
}  // namespace harmtab2
