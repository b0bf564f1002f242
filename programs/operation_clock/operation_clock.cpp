#include "operation_clock.hpp"

namespace opclock {

namespace {
constexpr float seconds_per_day = 86400.0f;
}

void OperationClock::run() {
  con.clear_screen();
  con.locate(10, texts_.message_column);
  con.print_text(texts_.message);
  assign_operands();
  T0 = con.clock_seconds();
  timed_loop();
  ELAPSED = con.clock_seconds() - T0;
  // The clock counts seconds since midnight and falls back to 0 there; a
  // loop that ran across midnight took the difference plus one day.
  if (ELAPSED < 0.0f) ELAPSED = ELAPSED + seconds_per_day;
  con.print_text("");
  con.print_text("");
  con.print_text(texts_.before, console::After::stay);
  con.print_number(ELAPSED / operations_timed, console::After::stay);
  con.print_text(texts_.after);
}

}  // namespace opclock
