/*
 * Gives the shared operation clock its screen texts, two operands and a loop of 300,000
 * multiplications.
 */
#include "opclock_a.hpp"

#include "straight_line.hpp"

namespace opclock_a {

OpclockA::OpclockA(console::Console& con)
    : OperationClock(con, {15, "CALCULATING MULTIPLICATION TIME - PLEASE WAIT",
                           "TIME REQUIRED FOR FLOATING POINT MULTIPLY = ", "SECONDS."}) {}

void OpclockA::assign_operands() {
  PI = 3.1415927f;
  E = 2.7182817f;
}

void OpclockA::timed_loop() {
  // A float counts to 10,000 exactly; with 30 copies per pass this matches the divisor used for
  // the result.
  for (float I = 1.0f; I <= opclock::passes; I = I + 1.0f) {
    opclock::written_out<opclock::operations_per_pass>([this] {
      // Makes PI unknown to the compiler before each copy, so the product cannot be computed once
      // and reused.
      opclock::forget_value(PI);
      RESULT = PI * E;
    });
  }
}

void run(console::Console& con) { OpclockA(con).run(); }

}  // namespace opclock_a
