/*
 * Gives the shared operation clock its screen texts, one operand and a loop of 300,000 sine
 * evaluations.
 */
#include "opclock_b.hpp"

#include "numbers/elementary.hpp"
#include "straight_line.hpp"

namespace opclock_b {

OpclockB::OpclockB(console::Console& con)
    : OperationClock(con, {20, "CALCULATING SIN(X) - PLEASE WAIT", "TIME REQUIRED TO EVALUATE SIN(X) = ",
                           " SECONDS."}) {}

void OpclockB::assign_operands() {
  PI = 3.1415927f;
  // Divided here, before the clock starts, so that the loop times the sine alone.
  ARGUMENT = PI / 3.0f;
}

void OpclockB::timed_loop() {
  for (float I = 1.0f; I <= opclock::passes; I = I + 1.0f) {
    opclock::written_out<opclock::operations_per_pass>([this] {
      // Without this the sine of an unchanging argument could be computed once and stored
      // repeatedly.
      opclock::forget_value(ARGUMENT);
      RESULT = numbers::sine(ARGUMENT);
    });
  }
}

void run(console::Console& con) { OpclockB(con).run(); }

}  // namespace opclock_b
