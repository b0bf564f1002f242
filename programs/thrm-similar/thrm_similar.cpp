/*
 * Spreads one SIN^2 cycle over a typed half-width and shows its spectrum. Each pass clears the
 * tables, takes the width into F9, fills the time column, then prints, transforms and plots it; F9
 * outlives both the pass and a return to the menu.
 */
#include "thrm_similar.hpp"

#include <cmath>

#include "intro_lines.hpp"
#include "theorem_shell.hpp"
#include "whole_number.hpp"

namespace thrm_similar {

using console::After;
using dft::time_column;

namespace {

dft::CoreLayout similarity_layout() {
  dft::CoreLayout layout;
  layout.table.blank_line_after_polar_heading = true;
  return layout;
}

}  // namespace

ThrmSimilar::ThrmSimilar(console::Console& con) : DftCore(con, similarity_layout()) { con.set_intro_text(intro_lines); }

void ThrmSimilar::run() {
  con.clear_screen();
  dft::run_main_menu(con, " 1 = SIMILARITY THEOREM", [this] { similarity_illustration(); });
}

void ThrmSimilar::similarity_illustration() {
  con.clear_screen();
  show_intro_text();
  do {
    // fill_pulse writes only the rows under the pulse, so rows of a wider earlier one would
    // otherwise remain.
    clear_time_column();
    clear_second_tables();
    con.clear_screen();
    con.print_text("WIDTH =", After::stay);
    con.print_number(F9);
    ask_width();
    con.print_spaces(13);
    con.print_text("SIMILARITY TEST - WIDTH =", After::stay);
    con.print_number(F9);
    fill_pulse();

    print_time_table();
    forward_transform();
    plot_panels();
  } while (wants_more());
}

void ThrmSimilar::show_intro_text() { dft::show_intro_lines(con, intro_lines_shown, 1); }

void ThrmSimilar::ask_width() {
  F9 = con.prompt_number("WIDTH ");
  // With Q at 32 the limit is 16: the pulse then runs from row 0 to row 32, never below 0.
  const float half = Q() / 2.0f;
  if (F9 > half) {
    con.print_number(half, After::stay);
    con.print_text(" COMPONENTS IS MAXIMUM");
    F9 = half;
  }
  // Keeps F9 from being 0, since fill_pulse divides by it; replies of 0.5 or -3 become 1.
  if (F9 < 1.0f) {
    con.print_text("1 COMPONENT IS MINIMUM");
    F9 = 1.0f;
  }
}

// One cycle of SIN^2 from Q/2 - F9 to Q/2 + F9. A fractional width steps the
// row through fractions: each lands on its nearest row, so some rows are
// written twice and the rows between stay 0.
void ThrmSimilar::fill_pulse() {
  const float start = Q() / 2.0f - F9;
  const float end = Q() / 2.0f + F9;
  for (float I = start; I <= end; I = I + 1.0f) {
    // Runs from 0 to PI: with F9 = 4, row 14 gives PI/4 and the value 16.
    const float angle = (I - start) / (F9 * 2.0f) * PI;
    C(console::to_whole(I), time_column) = Q() * std::pow(std::sin(angle), 2.0f);
  }
}

bool ThrmSimilar::wants_more() {
  con.print_text("MORE (Y/N)?", After::stay);
  const std::string key = con.wait_key();
  return key == "Y" || key == "y";
}

void run(console::Console& con) { ThrmSimilar(con).run(); }

}  // namespace thrm_similar
