#include "radixinv.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "radix_screens.hpp"
#include "script_device.hpp"
#include "script_run.hpp"

namespace radixinv {
namespace {

using console::testing::run_script;
using radix::testing::at_key_wait;
using radix::testing::at_prompt;
using radix::testing::expect_main_menu;
using radix::testing::expect_rows;
using radix::testing::expect_rows_near;
using radix::testing::expect_timed_run;

const std::vector<std::string> menu{"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = INVERSE TRANSFORM", "3 = EXIT"};
const std::string forward_header = "FREQ   F(COS)       F(SIN)       FREQ   F(COS)       F(SIN)";
const std::string inverse_header = "TIME    AMPLITUDE   NOT USED     TIME   AMPLITUDE     NOT USED";

TEST(Radixinv, AnalysisAtSixteenPointsListsTheSpectrumToSixDecimals) {
  const auto run = run_script(radixinv::run, "4\n1\n\n3");
  EXPECT_EQ(run.result.status, 0);
  const auto* first_menu = at_key_wait(run, 0);
  ASSERT_NE(first_menu, nullptr);
  expect_main_menu(*first_menu, menu);

  // Prepared within the first second: the message never showed.
  const auto* ready = at_prompt(run, "DATA READY - C/R TO CONTINUE");
  ASSERT_NE(ready, nullptr);
  expect_rows(*ready, 1, {"", "", "", "DATA READY - C/R TO CONTINUE?"});
  for (int row = 5; row <= 25; ++row) EXPECT_TRUE(console::testing::row_matches(ready->row(row), "")) << row;

  const auto* listing = at_prompt(run, "C/R TO CONTINUE:");
  ASSERT_NE(listing, nullptr);
  expect_timed_run(*listing, forward_header,
                 {
                     "   0    ~0.000000     ~0.000000         8    ~0.000000     ~0.000000",
                     "   1    +0.500000     ~0.000000         9    +0.010204     ~0.000000",
                     "   2    ~0.000000     ~0.000000        10    ~0.000000     ~0.000000",
                     "   3    +0.055556     ~0.000000        11    +0.020000     ~0.000000",
                     "   4    ~0.000000     ~0.000000        12    ~0.000000     ~0.000000",
                     "   5    +0.020000     ~0.000000        13    +0.055556     ~0.000000",
                     "   6    ~0.000000     ~0.000000        14    ~0.000000     ~0.000000",
                     "   7    +0.010204     ~0.000000        15    +0.500000     ~0.000000",
                 });
}

TEST(Radixinv, EveryAnalysisShowsTheMessageAtItsFirstSwitchAfterOneSecond) {
  console::ScriptDevice device("4\n1\n\n\n1\n\n3");
  // The first preparation starts at 0 and its first point reads 1.5, as do
  // the later points and the two readings around the transform; the second
  // starts at 10 and its points read 11.5. Each switches once, after its
  // first point, and each starts with the flag at 1, so both show the message.
  std::vector<double> readings{0.0};
  readings.insert(readings.end(), 17 + 2, 1.5);
  readings.insert(readings.end(), {10.0, 11.5});
  device.set_clock(readings);
  const auto run = run_script(radixinv::run, device);
  for (int analysis : {0, 1}) {
    const auto* ready = at_prompt(run, "DATA READY - C/R TO CONTINUE", analysis);
    ASSERT_NE(ready, nullptr);
    expect_rows(*ready, 1, std::vector<std::string>(9, ""));
    expect_rows(*ready, 10,
                {std::string(21, ' ') + "PREPARING DATA - PLEASE WAIT", "", "DATA READY - C/R TO CONTINUE?"});
  }
}

TEST(Radixinv, InverseAfterTheAnalysisGivesBackTheTrianglePoints) {
  const auto run = run_script(radixinv::run, "4\n1\n\n\n2\n3");
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:", 1);
  ASSERT_NE(listing, nullptr);
  // Point 0 is 1 + 1/9 + 1/25 + 1/49 and point 8 its negative. Six decimals
  // are one more than single precision carries through the generation, a
  // transform and its inverse: the last may be off by one.
  expect_timed_run(*listing, inverse_header,
                 {
                     "   0    +1.171519     ~0.000000         8    -1.171519     ~0.000000",
                     "   1    +0.932238     ~0.000000         9    -0.932238     ~0.000000",
                     "   2    +0.614686     ~0.000000        10    -0.614686     ~0.000000",
                     "   3    +0.309175     ~0.000000        11    -0.309175     ~0.000000",
                     "   4    ~0.000000     ~0.000000        12    ~0.000000     ~0.000000",
                     "   5    -0.309175     ~0.000000        13    +0.309175     ~0.000000",
                     "   6    -0.614686     ~0.000000        14    +0.614686     ~0.000000",
                     "   7    -0.932238     ~0.000000        15    +0.932238     ~0.000000",
                 },
                 1);
}

TEST(Radixinv, InverseBeforeAnyAnalysisListsZerosAndTwiceInARowTransformsItsOwnOutput) {
  const auto run = run_script(radixinv::run, "4\n2\n1\n\n\n2\n2\n3");
  const auto* zeros = at_prompt(run, "C/R TO CONTINUE:", 0);
  ASSERT_NE(zeros, nullptr);
  expect_timed_run(*zeros, inverse_header,
                 {
                     "   0    ~0.000000     ~0.000000         8    ~0.000000     ~0.000000",
                     "   1    ~0.000000     ~0.000000         9    ~0.000000     ~0.000000",
                     "   2    ~0.000000     ~0.000000        10    ~0.000000     ~0.000000",
                     "   3    ~0.000000     ~0.000000        11    ~0.000000     ~0.000000",
                     "   4    ~0.000000     ~0.000000        12    ~0.000000     ~0.000000",
                     "   5    ~0.000000     ~0.000000        13    ~0.000000     ~0.000000",
                     "   6    ~0.000000     ~0.000000        14    ~0.000000     ~0.000000",
                     "   7    ~0.000000     ~0.000000        15    ~0.000000     ~0.000000",
                 });
  // The real, even triangle transformed back once more, without scaling:
  // 16 times its spectrum, its rounding noise 16 times larger too.
  const auto* again = at_prompt(run, "C/R TO CONTINUE:", 3);
  ASSERT_NE(again, nullptr);
  expect_timed_run(*again, inverse_header,
                 {
                     "   0    ~0.000000     ~0.000000         8    ~0.000000     ~0.000000",
                     "   1    +8.000000     ~0.000000         9    +0.163265     ~0.000000",
                     "   2    ~0.000000     ~0.000000        10    ~0.000000     ~0.000000",
                     "   3    +0.888889     ~0.000000        11    +0.320000     ~0.000000",
                     "   4    ~0.000000     ~0.000000        12    ~0.000000     ~0.000000",
                     "   5    +0.320000     ~0.000000        13    +0.888889     ~0.000000",
                     "   6    ~0.000000     ~0.000000        14    ~0.000000     ~0.000000",
                     "   7    +0.163265     ~0.000000        15    +8.000000     ~0.000000",
                 },
                 4);
}

TEST(Radixinv, IndicesFromTenThousandOverflowTheFourDigitPattern) {
  const auto run = run_script(radixinv::run, "14\n1\n\n\n3");
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:");
  ASSERT_NE(listing, nullptr);
  // The last two of 8192 lines: the left indices still fit; the overflow
  // marker pushes the rest of the line one place right.
  expect_rows_near(*listing, 18,
                   {
                       "8190    ~0.000000     ~0.000000      %16382    ~0.000000     ~0.000000",
                       "8191    ~0.000000     ~0.000000      %16383    +0.500000     ~0.000000",
                       "",
                       "TIME = 0",
                   },
                   1);
}

// At Q = 4096 the harmonics stop at 1023, not 2047: the points just below
// Q/2 and Q are -1.232649 and +1.232649 (all odd harmonics up to 2047 would
// give -1.232524 and +1.232524).
TEST(Radixinv, TwelvePointExponentCapsTheTriangleAtHarmonic1023) {
  const auto run = run_script(radixinv::run, "12\n1\n\n\n2\n3");
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:", 1);
  ASSERT_NE(listing, nullptr);
  expect_rows_near(*listing, 19, {"2047    -1.232649     ~0.000000      4095    +1.232649     ~0.000000"}, 3);
}

}  // namespace
}  // namespace radixinv
