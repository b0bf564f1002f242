// The two operation timers share their frame; each case below is one
// program with the texts it must show around the figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opclock_a.hpp"
#include "opclock_b.hpp"
#include "script_run.hpp"

namespace opclock {
namespace {

using console::testing::run_script;
using console::testing::trimmed_rows;

struct Timer {
  const char* name;
  const char* test_name;  // the name with the characters a test name may hold
  void (*run)(console::Console&);
  const char* message;  // row 10, as it stands after its column
  const char* before;   // the result line up to the figure
  const char* after;    // the result line after the figure's own trailing space
};

std::ostream& operator<<(std::ostream& out, const Timer& timer) { return out << timer.name; }

const Timer timers[] = {
    {"opclock-a", "opclock_a", opclock_a::run, "              CALCULATING MULTIPLICATION TIME - PLEASE WAIT",
     "TIME REQUIRED FOR FLOATING POINT MULTIPLY = ", "SECONDS."},
    {"opclock-b", "opclock_b", opclock_b::run, "                   CALCULATING SIN(X) - PLEASE WAIT",
     "TIME REQUIRED TO EVALUATE SIN(X) = ", " SECONDS."},
};

class OperationClock : public ::testing::TestWithParam<Timer> {
 protected:
  std::string result_line(const std::string& figure) const {
    return std::string(GetParam().before) + figure + GetParam().after;
  }
};

TEST_P(OperationClock, ResultLineShowsTheElapsedTimeOverThreeHundredThousand) {
  struct Case {
    std::vector<double> clock;  // the two readings
    const char* figure;         // in free format, with its sign place and trailing space
  };
  const Case cases[] = {
      {{45000.25, 45000.25}, " 0 "},
      {{0.0, 16.5}, " .000055 "},
      {{3600.0, 3605.5}, " 1.833333E-05 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure);
    console::ScriptDevice device;
    device.set_clock(c.clock);
    const auto run = run_script(GetParam().run, device);
    ASSERT_EQ(run.result.status, 0);
    EXPECT_EQ(device.clock_reads(), 2);
    std::vector<std::string> expected(25);
    expected[9] = GetParam().message;
    expected[12] = result_line(c.figure);
    EXPECT_EQ(trimmed_rows(run.last()), expected);
    EXPECT_EQ(run.last().cursor_row, 14);
    EXPECT_EQ(run.last().cursor_column, 1);
  }
}

TEST_P(OperationClock, ScreenIsClearedBeforeTheMessage) {
  const auto run = run_script(
      [](console::Console& con) {
        for (int row = 1; row <= 24; ++row) con.print_text("EARLIER OUTPUT");
        GetParam().run(con);
      },
      "");
  const auto rows = trimmed_rows(run.last());
  for (int row = 1; row <= 25; ++row) {
    if (row != 10 && row != 13) {
      EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)], "") << "row " << row;
    }
  }
  EXPECT_EQ(rows[9], GetParam().message);
}

// The clock falls back to 0 at midnight; a loop that ran across it took
// the difference plus one day, not a negative time.
TEST_P(OperationClock, RunAcrossMidnightStillShowsAPositiveTime) {
  const auto run = run_script(GetParam().run, "", {86399.5, 0.5});
  EXPECT_EQ(trimmed_rows(run.last())[12], result_line(" 3.333333E-06 "));
}

INSTANTIATE_TEST_SUITE_P(Timers, OperationClock, ::testing::ValuesIn(timers),
                         [](const auto& info) { return std::string(info.param.test_name); });

}  // namespace
}  // namespace opclock
