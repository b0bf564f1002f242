#pragma once
// One timing of an elementary operation: a wait message, 300,000 repeats of
// the operation between two clock readings, and the elapsed time divided by
// 300,000 as the time of one operation. Nothing is subtracted for the loop,
// so the figure includes the loop's own cost and the store of each result.

#include <string_view>

#include "console.hpp"

namespace opclock {

// 10,000 passes of 30 operations written out.
inline constexpr float passes = 10000.0f;
inline constexpr int operations_per_pass = 30;
inline constexpr float operations_timed = passes * operations_per_pass;

// What tells the two timers apart on the screen.
struct ClockTexts {
  int message_column;          // of the wait message on row 10
  std::string_view message;    // the wait message
  std::string_view before;     // the result line up to the time
  std::string_view after;      // the result line after the time
};

class OperationClock {
 public:
  OperationClock(console::Console& con, const ClockTexts& texts) : con(con), texts_(texts) {}
  virtual ~OperationClock() = default;

  void run();

 protected:
  // Sets the operands; done before the clock starts.
  virtual void assign_operands() = 0;
  // The passes of the operation, each result stored in RESULT.
  virtual void timed_loop() = 0;

  console::Console& con;
  // Every result is stored here; volatile, so that no store can be dropped
  // although nothing reads them.
  volatile float RESULT = 0.0f;
  float T0 = 0.0f;
  float ELAPSED = 0.0f;

 private:
  ClockTexts texts_;
};

}  // namespace opclock
