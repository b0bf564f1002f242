/*
 * Runs the multiplication timer on a scripted console with chosen clock readings, so that the
 * printed figure is exact, and checks the whole screen around it. The last test starts the built
 * program instead, where the real clock makes the figure unpredictable.
 */
#include "opclock_a.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "script_run.hpp"

namespace opclock_a {
namespace {

using console::testing::run_script;
using console::testing::trimmed_rows;

// Fourteen spaces put the text in column 15, the column given to the clock.
constexpr const char* message = "              CALCULATING MULTIPLICATION TIME - PLEASE WAIT";

TEST(OpclockA, ResultLineShowsTheElapsedTimeOverThreeHundredThousand) {
  struct Case {
    std::vector<double> clock;  // the two readings
    const char* result;
  };
  // Each figure is the difference of the readings over 300,000: 16.5 / 300,000 = .000055, and 5.5
  // / 300,000 = 1.833333E-05.
  const Case cases[] = {
      {{45000.25, 45000.25}, "TIME REQUIRED FOR FLOATING POINT MULTIPLY =  0 SECONDS."},
      {{0.0, 16.5}, "TIME REQUIRED FOR FLOATING POINT MULTIPLY =  .000055 SECONDS."},
      {{3600.0, 3605.5}, "TIME REQUIRED FOR FLOATING POINT MULTIPLY =  1.833333E-05 SECONDS."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    console::ScriptDevice device;
    device.set_clock(c.clock);
    const auto run = run_script(opclock_a::run, device);
    ASSERT_EQ(run.result.status, 0);
    // A further reading would mean that something besides the start and end of the loop is timed.
    EXPECT_EQ(device.clock_reads(), 2);
    const auto rows = trimmed_rows(run.last());
    // Unset entries stay empty, so stray text on any other of the 25 rows fails the comparison.
    std::vector<std::string> expected(25);
    expected[9] = message;
    expected[12] = c.result;
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(run.last().cursor_row, 14);
    EXPECT_EQ(run.last().cursor_column, 1);
  }
}

TEST(OpclockA, ScreenIsClearedBeforeTheMessage) {
  const auto run = run_script(
      [](console::Console& con) {
        // Leaves text on the rows that the program itself does not write, where a missing clear
        // would show.
        for (int row = 1; row <= 24; ++row) con.print_text("EARLIER OUTPUT");
        opclock_a::run(con);
      },
      "");
  const auto rows = trimmed_rows(run.last());
  for (int row = 1; row <= 25; ++row) {
    if (row != 10 && row != 13) {
      EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)], "") << "row " << row;
    }
  }
  EXPECT_EQ(rows[9], message);
}

// The clock falls back to 0 at midnight; a loop that ran across it took
// the difference plus one day, not a negative time.
TEST(OpclockA, RunAcrossMidnightStillShowsAPositiveTime) {
  // 0.5 - 86399.5 is -86399; adding 86400 gives 1 second, and 1 / 300,000 is 3.333333E-06.
  const auto run = run_script(opclock_a::run, "", {86399.5, 0.5});
  EXPECT_EQ(trimmed_rows(run.last())[12], "TIME REQUIRED FOR FLOATING POINT MULTIPLY =  3.333333E-06 SECONDS.");
}

TEST(OpclockABinary, RunsWithoutInputAndEnds) {
  using console::testing::run_binary;
  const auto run = run_binary(LAB_BIN_DIR "/opclock-a", "", "");
  EXPECT_EQ(run.status, 0);
  // Stops before the figure, which depends on the machine.
  EXPECT_NE(run.output.find(std::string("\n") + message + "\n\n\nTIME REQUIRED FOR FLOATING POINT MULTIPLY = "),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find(" SECONDS.\n\f\n"), std::string::npos);
  EXPECT_EQ(run_binary(LAB_BIN_DIR "/opclock-a", "--help", "").status, 0);
}

}  // namespace
}  // namespace opclock_a
