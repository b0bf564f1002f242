#include "thrm_stretch.hpp"

#include <utility>

#include "intro_lines.hpp"
#include "theorem_shell.hpp"

namespace thrm_stretch {

using console::After;
using dft::frequency_column;
using dft::time_column;

ThrmStretch::ThrmStretch(console::Console& con) : DftCore(con) {
  con.set_intro_text(intro_lines);
  table_layout.blank_line_after_polar_heading = true;
  plot_layout.full_scale_frequency = 2.0f;
  plot_layout.full_scale_time = 64.0f;
  // Z1 swings both ways: its zero is the middle of the lower panel.
  plot_layout.lower_base_line_y = 235;
  plot_layout.lower_caption = {20, 15, "TIME DOMAIN"};
}

void ThrmStretch::run() {
  con.clear_screen();
  dft::run_main_menu(con, " 1 = STRETCHING THEOREM", [this] { stretch_illustration(); });
}

void ThrmStretch::stretch_illustration() {
  con.clear_screen();
  clear_time_column();
  clear_second_tables();
  FORM = "P";
  set_Q(16.0f);
  show_intro_text();

  con.print_text("");
  con.print_spaces(18);
  con.print_text(" - Z1 - FUNCTION");
  con.print_text("");
  analyse_z1(1);

  // The same four samples at every second row of 32; rows 16 to 31 are
  // still 0 from the start of the illustration.
  clear_time_column();
  set_Q(32.0f);
  analyse_z1(2);
}

void ThrmStretch::analyse_z1(int spacing) {
  for (int sample = 0; sample < 4; ++sample) C(sample * spacing, time_column) = sample % 2 == 0 ? 8.0f : -8.0f;
  print_time_table();
  forward_transform();
  plot_panels();
}

void ThrmStretch::show_intro_text() { dft::show_intro_lines(con, intro_lines_shown, 1); }

void ThrmStretch::print_time_scale() {
  for (auto [row, sign] : {std::pair{12, "+"}, std::pair{23, "-"}}) {
    con.locate(row, 2);
    con.print_text(sign, After::stay);
    con.print_number(TMAX / 2.0f);
  }
}

float ThrmStretch::plotted_magnitude(int I) const { return C(I, frequency_column); }

void run(console::Console& con) { ThrmStretch(con).run(); }

}  // namespace thrm_stretch
