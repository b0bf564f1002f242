/*
 * Declares the multiplication timer. The inherited run() shows the wait message, calls
 * assign_operands(), and reads the clock on either side of timed_loop(), so setting the operands
 * is not part of the measured time.
 */
#pragma once
// opclock-a: the time of one single-precision multiplication.

#include "catalogue.hpp"
#include "operation_clock.hpp"
#include "program_main.hpp"

namespace opclock_a {

class OpclockA final : public opclock::OperationClock {
 public:
  explicit OpclockA(console::Console& con);

 private:
  void assign_operands() override;
  // Must perform exactly opclock::operations_timed multiplications, since run() divides by that
  // number whatever the loop does.
  void timed_loop() override;

  // Not const, because forget_value() takes it by non-const reference.
  float PI = 0.0f;
  float E = 0.0f;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "opclock-a",
    "Times one single-precision multiplication: multiplies PI by E 300,000 times\n"
    "between two readings of the time-of-day clock and prints the elapsed time\n"
    "divided by 300,000. The loop's own cost and the store of each product are\n"
    "included. The clock counts hundredths of a second, so the figure moves in\n"
    "steps of 1/30,000,000 s, and a fast machine may show 0. Takes no keys; the\n"
    "program ends after the result line.",
    catalogue::description("opclock-a")};

}  // namespace opclock_a
