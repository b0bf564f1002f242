/*
 * Drives the program with scripted replies, first N and then menu keys, and looks up the captured
 * screens by what the program was waiting for: a menu key or a named prompt. Those lookups give a
 * pointer, which each test asserts to be non-null before reading the screen. The cases cover the
 * spectrum at 16 points, the smallest size, refused sizes and ignored menu keys.
 */
#include "radixtri_c.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "radix_screens.hpp"
#include "script_run.hpp"

namespace radixtri_c {
namespace {

using console::testing::run_script;
using radix::testing::at_key_wait;
using radix::testing::at_prompt;
using radix::testing::expect_main_menu;
using radix::testing::expect_rows;
using radix::testing::expect_timed_run;

const std::vector<std::string> menu{"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = EXIT"};

TEST(RadixtriC, AnalysisAtSixteenPointsListsTheTriangleSpectrum) {
  const auto run = run_script(radixtri_c::run, "4\n1\n\n2");
  EXPECT_EQ(run.result.status, 0);
  const auto* first_menu = at_key_wait(run, 0);
  ASSERT_NE(first_menu, nullptr);
  expect_main_menu(*first_menu, menu);
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:");
  ASSERT_NE(listing, nullptr);
  expect_timed_run(*listing, "FREQ   F(COS)       F(SIN)       FREQ   F(COS)       F(SIN)",
                   {
                       "  0    ~0.00000     ~0.00000        8    ~0.00000     ~0.00000",
                       "  1    +0.50000     ~0.00000        9    +0.01020     ~0.00000",
                       "  2    ~0.00000     ~0.00000       10    ~0.00000     ~0.00000",
                       "  3    +0.05556     ~0.00000       11    +0.02000     ~0.00000",
                       "  4    ~0.00000     ~0.00000       12    ~0.00000     ~0.00000",
                       "  5    +0.02000     ~0.00000       13    +0.05556     ~0.00000",
                       "  6    ~0.00000     ~0.00000       14    ~0.00000     ~0.00000",
                       "  7    +0.01020     ~0.00000       15    +0.50000     ~0.00000",
                   });
  // Running the analysis again gives the same listing.
  const auto twice = run_script(radixtri_c::run, "4\n1\n\n\n1\n\n2");
  // Occurrences are counted from zero, so 1 asks for the second such prompt of the run.
  const auto* second = at_prompt(twice, "C/R TO CONTINUE:", 1);
  ASSERT_NE(second, nullptr);
  for (int row = 1; row <= 16; ++row) EXPECT_EQ(second->row(row), listing->row(row)) << row;
}

// With Q = 2 the frequencies J = 1 and Q - J = 1 coincide, so the two halves fall on one line and
// the full amplitude shows: (1 - (-1))/2 = 1.
TEST(RadixtriC, TwoPointsGiveOneLineWithFrequenciesZeroAndOne) {
  const auto run = run_script(radixtri_c::run, "1\n1\n\n2");
  const auto* listing = at_prompt(run, "C/R TO CONTINUE:");
  ASSERT_NE(listing, nullptr);
  // Harmonic 1 alone: the points 1, −1.
  expect_rows(*listing, 4, {"  0    ~0.00000     ~0.00000        1    +1.00000     ~0.00000", "", "TIME = 0"});
}

TEST(RadixtriC, SizeMustBeAWholeNumberFromOneToTwenty) {
  // The size 20 is only accepted, never analysed: key 2 leaves at once, which spares the test the
  // long preparation of 2^20 points.
  const auto run = run_script(radixtri_c::run, "0\n21\n2.5\n-3\nabc\n20\n2");
  EXPECT_EQ(run.result.status, 0);
  const auto* accepted = at_key_wait(run, 0);
  ASSERT_NE(accepted, nullptr);
  // Six replies mean six prompts, so number 5 is the one that the accepted 20 answers; its screen
  // still holds all five refusals.
  const auto* last_prompt = at_prompt(run, "N = ", 5);
  ASSERT_NE(last_prompt, nullptr);
  // A number outside the range or with a fraction gets the program's own message, while abc, not a
  // number at all, gets Redo from start. The last N = ? is bare because the screen was captured
  // before the reply.
  expect_rows(*last_prompt, 1,
              {
                  "",
                  "INPUT NUMBER OF DATA POINTS AS 2^N",
                  "N = ? 0",
                  "N MUST BE A WHOLE NUMBER FROM 1 TO 20",
                  "N = ? 21",
                  "N MUST BE A WHOLE NUMBER FROM 1 TO 20",
                  "N = ? 2.5",
                  "N MUST BE A WHOLE NUMBER FROM 1 TO 20",
                  "N = ? -3",
                  "N MUST BE A WHOLE NUMBER FROM 1 TO 20",
                  "N = ? abc",
                  "",
                  "Redo from start",
                  "N = ?",
              });
  expect_main_menu(*accepted, menu);
}

TEST(RadixtriC, OnlyKeyTwoEndsTheProgram) {
  const auto run = run_script(radixtri_c::run, "4\n3x02");
  // Keys 3, x and 0 each lead back to the menu, so there are four waits, 0 to 3, the last one
  // answered by key 2.
  for (int wait = 0; wait <= 3; ++wait) {
    const auto* screen = at_key_wait(run, wait);
    ASSERT_NE(screen, nullptr);
    expect_main_menu(*screen, menu);
  }
  EXPECT_EQ(run.result.status, 0);
}

}  // namespace
}  // namespace radixtri_c
