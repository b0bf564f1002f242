#include "thrm_shift.hpp"

#include <cmath>

#include "intro_lines.hpp"
#include "theorem_shell.hpp"
#include "whole_number.hpp"

namespace thrm_shift {

using console::to_whole;
using dft::last_loop_value;
using dft::time_column;

namespace {

dft::CoreLayout shifting_layout() {
  dft::CoreLayout layout;
  layout.table.blank_line_after_polar_heading = true;
  // Every table is shown in polar form, the time column's too: an impulse
  // of positive height keeps its values (magnitude = value, phase 0).
  layout.table.polar_time_table = true;
  // Fixed scales, not FMAX and TMAX: magnitude 32 at the top of the upper
  // panel, phases from +180 to -180 over the lower one.
  layout.plot.full_scale_frequency.reset();
  layout.plot.full_scale_time.reset();
  layout.plot.fixed_SYF = 4.6875f;      // 150 pixels for magnitude 32
  layout.plot.fixed_SYT = 0.41666666f;  // 75 pixels for 180 degrees
  layout.plot.scale_texts = {{{1, "32"}, {6, "16"}, {12, "+180"}, {23, "-180"}}};
  // The lower panel shows the phase in degrees, running both ways from 0:
  // its base line is the panel's middle.
  layout.plot.lower_panel = dft::LowerPanel::phase;
  layout.plot.lower_base_line_y = 235;
  layout.plot.upper_caption = {4, 15, "FREQUENCY DOMAIN (MAG)"};
  layout.plot.lower_caption = {18, 15, "FREQUENCY DOMAIN (THETA)"};
  return layout;
}

}  // namespace

ThrmShift::ThrmShift(console::Console& con) : DftCore(con, shifting_layout()) { con.set_intro_text(intro_lines); }

void ThrmShift::run() {
  con.clear_screen();
  dft::run_main_menu(con, " 1 = SHIFTING THEOREM", [this] { shift_illustration(); });
}

void ThrmShift::shift_illustration() {
  con.clear_screen();
  clear_time_column();
  clear_second_tables();
  set_FORM("P");
  show_intro_text();
  con.print_text("");
  con.print_spaces(18);
  con.print_text("IMPULSE FUNCTION");
  con.print_text("");
  C(0, time_column) = 32.0f;
  print_time_table();
  forward_transform();
  plot_panels();

  // Each pass puts the impulse at the typed row of a cleared time column:
  // the shift is absolute, not added to the last one.
  do {
    clear_time_column();
    ask_shift();
    C(to_whole(SHIFT), time_column) = 32.0f;
    print_time_table();
    forward_transform();
    plot_panels();
    con.print_text("CONTINUE ILLUSTRATION ? (Y/N)");
  } while (con.wait_key() == "Y");
}

// The time column has rows 0 to Q. Row Q lies outside the transformed rows
// and gives the all-zero spectrum, which is worth seeing; any other row
// does not exist.
void ThrmShift::ask_shift() {
  while (true) {
    SHIFT = con.prompt_number("AMOUNT OF SHIFT (0-31)");
    const float row = std::nearbyint(SHIFT);
    if (row >= 0.0f && row <= Q()) return;
    con.print_text("SHIFT MUST BE 0 TO 32");
  }
}

void ThrmShift::show_intro_text() { dft::show_intro_lines(con, intro_block_lines, 1); }

void run(console::Console& con) { ThrmShift(con).run(); }

}  // namespace thrm_shift
