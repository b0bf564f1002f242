/*
 * Checks the status line's exact text, separators and leading space included. Inputs are filled in
 * by hand with fixed time points, so the results do not depend on the real clock. Within a test
 * one input is changed step by step, and fields set earlier stay in force.
 */
#include "status_line.hpp"

#include <gtest/gtest.h>

namespace console::terminal {
namespace {

using namespace std::chrono_literals;

TEST(StatusLine, NumbersAndDurationsAsTheUserReadsThem) {
  EXPECT_EQ(grouped(0), "0");
  EXPECT_EQ(grouped(999), "999");
  EXPECT_EQ(grouped(1000), "1,000");
  EXPECT_EQ(grouped(524288), "524,288");
  EXPECT_EQ(grouped(1048577), "1,048,577");
  EXPECT_EQ(precise_duration(145200ns, true), "145.2 \u00b5s");
  EXPECT_EQ(precise_duration(145200ns, false), "145.2 us");
  // Microseconds are the smallest unit, so shorter times become a fraction of one.
  EXPECT_EQ(precise_duration(800ns, true), "0.8 \u00b5s");
  EXPECT_EQ(precise_duration(22100000ns, true), "22.1 ms");
  EXPECT_EQ(precise_duration(1250ms, true), "1.25 s");
}

TEST(StatusLine, ShowsTheWaitTheHistoryTheWorkAndTheTiming) {
  StatusInput input;
  input.program = "opclock-a";
  input.clock_readings = 2;
  input.timed = 145200ns;
  EXPECT_EQ(status_text(input, 80), " opclock-a | timed: 145.2 \u00b5s");

  input.wait = WaitKind::pause;
  input.has_history = true;
  EXPECT_EQ(status_text(input, 80), " opclock-a | C/R pause: Enter goes on | PgUp: history | timed: 145.2 \u00b5s");
  input.wait = WaitKind::key;
  // The duration set above is still there; the count alone hides it.
  input.clock_readings = 1;  // one reading times nothing
  EXPECT_EQ(status_text(input, 80), " opclock-a | waits for a key | PgUp: history");
  input.wait = WaitKind::reply;
  input.has_history = false;
  EXPECT_EQ(status_text(input, 80), " opclock-a | type a reply and Enter");
}

TEST(StatusLine, ProgressWithTheTimeLeftFromTheRateSoFar) {
  StatusInput input;
  input.program = "radixtri-a";
  input.working = true;
  input.now = std::chrono::steady_clock::time_point(100s);
  input.work = WorkProgress{"preparing", 250000, 1048577, std::chrono::steady_clock::time_point(90s)};
  // 10 s for a quarter: about 32 s for the rest.
  EXPECT_EQ(status_text(input, 80), " radixtri-a | preparing 250,000 of 1,048,577 points, 31 s left");
  // 1,000 lines in 1 s leave 523,288 lines, or 523 whole seconds: 8 min 43 s.
  input.work = WorkProgress{"listing", 1000, 524288, std::chrono::steady_clock::time_point(99s)};
  EXPECT_EQ(status_text(input, 80), " radixtri-a | listing 1,000 of 524,288 lines, 8 min 43 s left");
  // A total of 0 stands for an unknown amount of work.
  input.work = WorkProgress{"preparing", 4000, 0, std::chrono::steady_clock::time_point(99s)};
  EXPECT_EQ(status_text(input, 80), " radixtri-a | preparing: 4,000 points");
  // Just begun: no rate yet to tell the time left by.
  input.work = WorkProgress{"listing", 10, 2048, std::chrono::steady_clock::time_point(100s) - 50ms};
  // 50 ms is under the 200 ms needed before a rate is trusted.
  EXPECT_EQ(status_text(input, 80), " radixtri-a | listing 10 of 2,048 lines");
}

TEST(StatusLine, ANarrowLineDropsThePiecesOnTheLeftFirst) {
  StatusInput input;
  input.program = "radixtri-a";
  input.wait = WaitKind::pause;
  input.has_history = true;
  input.clock_readings = 2;
  input.timed = 22100000ns;
  // All four pieces take 71 characters; without the program's name the line is 58.
  EXPECT_EQ(status_text(input, 60), " C/R pause: Enter goes on | PgUp: history | timed: 22.1 ms");
  // The history hint and the timing together take 31, the timing alone 15.
  EXPECT_EQ(status_text(input, 20), " timed: 22.1 ms");
  // The last piece is cut to 8 characters, and the space at the cut stays.
  EXPECT_EQ(status_text(input, 8), " timed: ");
}

}  // namespace
}  // namespace console::terminal
