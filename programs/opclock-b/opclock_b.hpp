/*
 * Declares the sine timer. The inherited run() prepares the operand through assign_operands(),
 * then takes the time around timed_loop() and prints the share of one evaluation.
 */
#pragma once
// opclock-b: the time of one evaluation of a single-precision sine.

#include "catalogue.hpp"
#include "operation_clock.hpp"
#include "program_main.hpp"

namespace opclock_b {

class OpclockB final : public opclock::OperationClock {
 public:
  explicit OpclockB(console::Console& con);

 private:
  void assign_operands() override;
  // Must evaluate the sine exactly opclock::operations_timed times, because run() divides by that
  // number.
  void timed_loop() override;

  // Used only to derive ARGUMENT; the timed loop does not read it.
  float PI = 0.0f;
  float ARGUMENT = 0.0f;  // PI / 3
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "opclock-b",
    "Times one evaluation of a single-precision sine: computes SIN(PI/3) 300,000\n"
    "times between two readings of the time-of-day clock and prints the elapsed\n"
    "time divided by 300,000. The loop's own cost and the store of each result\n"
    "are included. The clock counts hundredths of a second, so the figure moves\n"
    "in steps of 1/30,000,000 s, and a fast machine may show 0. Takes no keys;\n"
    "the program ends after the result line.",
    catalogue::description("opclock-b")};

}  // namespace opclock_b
