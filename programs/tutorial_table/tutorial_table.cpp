/*
 * Builds each table line from separate prints that stay on the line until the last value ends it.
 */
#include "tutorial_table.hpp"

namespace tutorial {

using console::After;

void print_spectrum_heading(console::Console& con) {
  con.print_text("");
  con.print_text("");
  con.print_text("FREQ    F(COS)      F(SIN)      Y(COS)      Y(SIN)");
  con.print_text("");
}

void print_table_line(console::Console& con, int row, std::initializer_list<float> values) {
  con.print_number(static_cast<float>(row), After::stay);
  con.print_text("    ", After::stay);
  con.use_pattern("##.#####_    ");
  // With four values, left falls to 0 at the fourth, which ends the line.
  std::size_t left = values.size();
  for (float value : values) con.print_number(value, --left == 0 ? After::line_end : After::stay);
}

}  // namespace tutorial
