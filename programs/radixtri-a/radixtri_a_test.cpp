#include "radixtri_a.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "radix_screens.hpp"
#include "script_run.hpp"

namespace radixtri_a {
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

// The spectrum of the 16-point triangle: half of 1/J² at J and 16 − J.
const std::vector<std::string> triangle_spectrum{
    "  0    ~0.00000     ~0.00000        8    ~0.00000     ~0.00000",
    "  1    +0.50000     ~0.00000        9    +0.01020     ~0.00000",
    "  2    ~0.00000     ~0.00000       10    ~0.00000     ~0.00000",
    "  3    +0.05556     ~0.00000       11    +0.02000     ~0.00000",
    "  4    ~0.00000     ~0.00000       12    ~0.00000     ~0.00000",
    "  5    +0.02000     ~0.00000       13    +0.05556     ~0.00000",
    "  6    ~0.00000     ~0.00000       14    ~0.00000     ~0.00000",
    "  7    +0.01020     ~0.00000       15    +0.50000     ~0.00000",
};

TEST(RadixtriA, AnalysisAtSixteenPointsListsTheTriangleSpectrum) {
  const auto run = run_script(radixtri_a::run, "4\n1\n\n3");
  EXPECT_EQ(run.result.status, 0);
  const auto* start = at_prompt(run, "N = ");
  ASSERT_NE(start, nullptr);
  expect_rows(*start, 1, {"", "INPUT NUMBER OF DATA POINTS AS 2^N", "N = ?"});

  const auto* first_menu = at_key_wait(run, 0);
  ASSERT_NE(first_menu, nullptr);
  expect_main_menu(*first_menu, menu);

  // The flashing message has replaced the first one by the time the data are ready.
  const auto* ready = at_prompt(run, "DATA READY - C/R TO CONTINUE");
  ASSERT_NE(ready, nullptr);
  expect_rows(*ready, 1, std::vector<std::string>(9, ""));
  expect_rows(*ready, 10, {std::string(21, ' ') + "PREPARING DATA - PLEASE WAIT", "", "DATA READY - C/R TO CONTINUE?"});

  const auto* listing = at_prompt(run, "C/R TO CONTINUE:");
  ASSERT_NE(listing, nullptr);
  expect_timed_run(*listing, forward_header, triangle_spectrum);

  // Key 3 ends the program on the menu, which stays on the screen.
  expect_main_menu(run.last(), menu);
}

TEST(RadixtriA, InverseAfterTheAnalysisGivesBackTheTrianglePoints) {
  const auto run = run_script(radixtri_a::run, "4\n1\n\n\n2\n3");
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:", 1);
  ASSERT_NE(listing, nullptr);
  // Point 0 is 1 + 1/9 + 1/25 + 1/49; the triangle is odd about points 4 and 12.
  expect_timed_run(*listing, inverse_header,
                 {
                     "  0    +1.17152     ~0.00000        8    -1.17152     ~0.00000",
                     "  1    +0.93224     ~0.00000        9    -0.93224     ~0.00000",
                     "  2    +0.61469     ~0.00000       10    -0.61469     ~0.00000",
                     "  3    +0.30918     ~0.00000       11    -0.30918     ~0.00000",
                     "  4    ~0.00000     ~0.00000       12    ~0.00000     ~0.00000",
                     "  5    -0.30918     ~0.00000       13    +0.30918     ~0.00000",
                     "  6    -0.61469     ~0.00000       14    +0.61469     ~0.00000",
                     "  7    -0.93224     ~0.00000       15    +0.93224     ~0.00000",
                 });
}

TEST(RadixtriA, InverseBeforeAnyAnalysisListsZerosAndTwiceInARowTransformsItsOwnOutput) {
  const auto run = run_script(radixtri_a::run, "4\n2\n1\n\n\n2\n2\n3");
  const auto* zeros = at_prompt(run, "C/R TO CONTINUE:", 0);
  ASSERT_NE(zeros, nullptr);
  std::vector<std::string> zero_lines;
  for (int I = 0; I <= 7; ++I) {
    const std::string left = "  " + std::to_string(I);
    const std::string right = (I + 8 < 10 ? "  " : " ") + std::to_string(I + 8);
    zero_lines.push_back(left + "    ~0.00000     ~0.00000      " + right + "    ~0.00000     ~0.00000");
  }
  expect_timed_run(*zeros, inverse_header, zero_lines);

  // The triangle is real and even, so transforming the points back once more
  // without scaling gives 16 times the spectrum.
  const auto* again = at_prompt(run, "C/R TO CONTINUE:", 3);
  ASSERT_NE(again, nullptr);
  expect_timed_run(*again, inverse_header,
                 {
                     "  0    ~0.00000     ~0.00000        8    ~0.00000     ~0.00000",
                     "  1    +8.00000     ~0.00000        9    +0.16327     ~0.00000",
                     "  2    ~0.00000     ~0.00000       10    ~0.00000     ~0.00000",
                     "  3    +0.88889     ~0.00000       11    +0.32000     ~0.00000",
                     "  4    ~0.00000     ~0.00000       12    ~0.00000     ~0.00000",
                     "  5    +0.32000     ~0.00000       13    +0.88889     ~0.00000",
                     "  6    ~0.00000     ~0.00000       14    ~0.00000     ~0.00000",
                     "  7    +0.16327     ~0.00000       15    +8.00000     ~0.00000",
                 });
}

TEST(RadixtriA, IndicesFromOneThousandOverflowTheThreeDigitPattern) {
  const auto run = run_script(radixtri_a::run, "10\n1\n\n\n3");
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:");
  ASSERT_NE(listing, nullptr);
  // The last two lines of 512, just above the time line; the overflow marker
  // pushes the rest of the line one place right.
  expect_rows(*listing, 18,
              {
                  "510    ~0.00000     ~0.00000      %1022    ~0.00000     ~0.00000",
                  "511    ~0.00000     ~0.00000      %1023    +0.50000     ~0.00000",
                  "",
                  "TIME = 0",
              });
}

// Without a cap the triangle of Q = 4096 points has every odd harmonic up
// to 2047: the points just below Q/2 and Q are -1.23252 and +1.23252 (a
// cap at 1023 would give -1.23265 and +1.23265).
TEST(RadixtriA, TwelvePointExponentUsesEveryHarmonicUpToQOverTwo) {
  const auto run = run_script(radixtri_a::run, "12\n1\n\n\n2\n3");
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:", 1);
  ASSERT_NE(listing, nullptr);
  // A sum of 1024 terms in single precision: the last decimal may be off by one.
  expect_rows_near(*listing, 19, {"%2047    -1.23252     ~0.00000      %4095    +1.23252     ~0.00000"}, 1);
}

TEST(RadixtriA, OtherKeysShowTheMenuAgain) {
  const auto run = run_script(radixtri_a::run, "4\n0x93");
  for (int wait = 0; wait <= 3; ++wait) {
    const auto* screen = at_key_wait(run, wait);
    ASSERT_NE(screen, nullptr);
    expect_main_menu(*screen, menu);
  }
  EXPECT_EQ(run.result.status, 0);
}

}  // namespace
}  // namespace radixtri_a
