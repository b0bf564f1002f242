// Start-up, the kernel on the program's settings and its two wrappers.

#include "dft_core.hpp"
#include "magnitude_phase.hpp"
#include "whole_number.hpp"

namespace dft {

using console::to_whole;

DftCore::DftCore(console::Console& con, int start_Q)
    : con(con),
      Q(static_cast<float>(start_Q)),
      K1(two_pi / Q),
      C(start_Q),
      S(start_Q),
      C2(start_Q),
      S2(start_Q) {}

void DftCore::set_Q(float new_Q) {
  Q = new_Q;
  K1 = two_pi / Q;
}

namespace {

// Sets rows 0 to last_row of one column of a cosine table and its sine table to 0.
void clear_rows(Table& cosines, Table& sines, int column, int last_row) {
  for (int I = 0; I <= last_row; ++I) {
    cosines(I, column) = 0.0f;
    sines(I, column) = 0.0f;
  }
}

}  // namespace

void DftCore::clear_column(int column, int last_row) { clear_rows(C, S, column, last_row); }

void DftCore::clear_time_column() { clear_column(time_column, last_loop_value(Q - 1.0f)); }

void DftCore::clear_second_tables() {
  for (int column : {time_column, frequency_column}) clear_rows(C2, S2, column, last_loop_value(Q - 1.0f));
}

void DftCore::set_settings(const TransformSettings& settings) {
  SRC = static_cast<float>(settings.source_column);
  DST = static_cast<float>(settings.destination_column);
  DIV = settings.divisor;
  SGN = settings.sine_sign;
}

void DftCore::set_forward_settings() { set_settings(forward_settings(Q)); }

void DftCore::transform() { direct_transform(C, S, Q, K1, {to_whole(SRC), to_whole(DST), DIV, SGN}); }

void DftCore::convert_to_form(int column) {
  if (FORM != "P") return;
  if (column == frequency_column || (column == time_column && table_layout.polar_time_table))
    to_magnitude_phase(C, S, column, Q, PI);
}

void DftCore::forward_transform() {
  con.clear_screen();
  set_forward_settings();
  print_table_header();
  // Row Q too: it is cleared here, never computed.
  clear_column(frequency_column, last_loop_value(Q));
  transform();
  convert_to_form(frequency_column);
  print_spectrum_table(frequency_column);
  con.print_text("");
  con.pause();
}

void DftCore::inverse_transform() {
  con.clear_screen();
  print_reconstruction_header();
  clear_time_column();
  set_settings(inverse_settings());
  transform();
  convert_to_form(time_column);
  print_spectrum_table(time_column);
  con.print_text("");
  con.pause();
}

}  // namespace dft
