#include "thrm_stretch.hpp"

#include "intro_lines.hpp"
#include "theorem_shell.hpp"

namespace thrm_stretch {

using dft::time_column;

namespace {

dft::CoreLayout stretching_layout() {
  dft::CoreLayout layout;
  layout.table.blank_line_after_polar_heading = true;
  layout.plot.full_scale_frequency = 2.0f;
  layout.plot.full_scale_time = 64.0f;
  // Z1 swings both ways: its zero is the middle of the lower panel, which
  // is labelled with the signed half scale at its top and its foot.
  layout.plot.lower_base_line_y = 235;
  layout.plot.scale_texts[2] = {12, "+", dft::ScaleNumber::half_TMAX};
  layout.plot.scale_texts[3] = {23, "-", dft::ScaleNumber::half_TMAX};
  layout.plot.lower_caption = {20, 15, "TIME DOMAIN"};
  return layout;
}

}  // namespace

ThrmStretch::ThrmStretch(console::Console& con) : DftCore(con, stretching_layout()) { con.set_intro_text(intro_lines); }

void ThrmStretch::run() {
  con.clear_screen();
  dft::run_main_menu(con, " 1 = STRETCHING THEOREM", [this] { stretch_illustration(); });
}

void ThrmStretch::stretch_illustration() {
  con.clear_screen();
  clear_time_column();
  clear_second_tables();
  set_FORM("P");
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

void run(console::Console& con) { ThrmStretch(con).run(); }

}  // namespace thrm_stretch
