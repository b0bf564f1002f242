#include "thrm_add.hpp"

#include <cmath>

#include "intro_lines.hpp"
#include "theorem_shell.hpp"
#include "whole_number.hpp"

namespace thrm_add {

using console::After;
using console::to_whole;
using dft::frequency_column;
using dft::last_loop_value;
using dft::time_column;

namespace {

dft::CoreLayout addition_layout() {
  dft::CoreLayout layout;
  layout.table.time_heading = " T      f(REAL)     f(IMAG)     T       f(REAL)     f(IMAG)";
  // Magnitudes up to one half over the upper panel, time values up to 1 over
  // the lower one: both edges and their spectra fill their panels.
  layout.plot.full_scale_frequency = 0.5f;
  layout.plot.full_scale_time = 1.0f;
  layout.plot.upper_caption = {4, 15, "FREQUENCY DOMAIN"};
  layout.plot.lower_caption = {18, 15, "TIME DOMAIN"};
  return layout;
}

}  // namespace

ThrmAdd::ThrmAdd(console::Console& con) : DftCore(con, addition_layout()) { con.set_intro_text(intro_lines); }

void ThrmAdd::run() {
  con.clear_screen();
  dft::run_main_menu(con, " 1 = ADDITION THEOREM", [this] { addition_illustration(); });
}

void ThrmAdd::addition_illustration() {
  const int last = last_loop_value(Q() - 1.0f);

  // Test 1: the two edges one after the other, and the sum of their spectra.
  con.clear_screen();
  clear_time_column();
  clear_second_tables();
  show_intro_text();
  con.print_text("");
  con.print_spaces(13);
  con.print_text("EXPONENTIAL RISING EDGE");
  con.print_text("");
  generate_rising_edge();
  print_time_table();
  forward_transform();
  plot_panels();

  for (int I = 0; I <= last; ++I) {
    C2(I, frequency_column) = C(I, frequency_column);
    S2(I, frequency_column) = S(I, frequency_column);
  }
  // The imaginary part is still 0 from the start of the test.
  for (int I = 0; I <= last; ++I) C(I, time_column) = 0.0f;
  con.print_text("");
  con.print_spaces(13);
  con.print_text("EXPONENTIAL FALLING EDGE");
  con.print_text("");
  generate_falling_edge();
  print_time_table();
  forward_transform();
  plot_panels();

  con.clear_screen();
  con.print_spaces(5);
  con.print_text("SUM XFORMS OF RISING AND FALLING EXPONENTIAL FUNCTIONS");
  for (int I = 0; I <= last; ++I) {
    C(I, frequency_column) = C(I, frequency_column) + C2(I, frequency_column);
    S(I, frequency_column) = S(I, frequency_column) + S2(I, frequency_column);
  }
  con.print_text("");
  print_table_header();
  print_spectrum_table(frequency_column);
  con.print_text("");
  con.pause();
  inverse_transform();
  plot_panels();

  // Test 2: the sum of the edges built in the time domain. Only the real
  // part is assigned: the imaginary part keeps the residues the
  // reconstruction left, and the transform takes them in.
  show_intro_text();
  con.print_text("");
  con.print_spaces(10);
  con.print_text("EXPONENTIAL RISING EDGE", After::stay);
  generate_rising_edge();
  con.print_text(" + EXPONENTIAL FALLING EDGE");
  con.print_text("");
  generate_falling_edge();
  print_time_table();
  forward_transform();
  plot_panels();
}

void ThrmAdd::generate_rising_edge() {
  for (int I = 0; I <= last_loop_value(Q() / 2.0f - 1.0f); ++I)
    C(I, time_column) = 1.0f - std::exp(-static_cast<float>(I) / 5.0f);
}

void ThrmAdd::generate_falling_edge() {
  A1 = 1.0f - std::exp(-Q() / 10.0f);
  for (int I = to_whole(Q() / 2.0f); I <= last_loop_value(Q() - 1.0f); ++I)
    C(I, time_column) = std::exp(-(static_cast<float>(I) - Q() / 2.0f) / 5.0f) * A1;
}

void ThrmAdd::show_intro_text() { dft::show_intro_lines(con, intro_block_lines, 1); }

void ThrmAdd::print_spectrum_table(int column) {
  const float half = Q() / 2.0f;
  // An index in free format, four spaces, its two values in "##.#####".
  auto print_index = [&](float index, After after) {
    con.print_number(index, After::stay);
    con.print_text("    ", After::stay);
    con.use_pattern("##.#####_    ");
    con.print_number(C(to_whole(index), column), After::stay);
    con.print_number(S(to_whole(index), column), after);
  };
  for (int K = 0; K <= last_loop_value(half - 1.0f); ++K) {
    print_index(static_cast<float>(K), After::stay);
    con.end_statement();
    print_index(half + static_cast<float>(K), After::line_end);
  }
}

void run(console::Console& con) { ThrmAdd(con).run(); }

}  // namespace thrm_add
