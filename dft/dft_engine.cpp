// Start-up, the kernel and its two wrappers.

#include <cmath>
#include <limits>
#include <stdexcept>

#include "dft_core.hpp"
#include "whole_number.hpp"

namespace dft {

using console::to_whole;

int last_loop_value(float upper) {
  if (!(upper >= 0.0f)) return -1;
  if (upper >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max() - 1;
  return static_cast<int>(std::floor(upper));
}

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

void DftCore::set_forward_settings() {
  SRC = time_column;
  DST = frequency_column;
  DIV = Q;
  SGN = -1.0f;
}

void DftCore::transform() {
  const int last = last_loop_value(Q - 1.0f);
  const int src = to_whole(SRC);
  const int dst = to_whole(DST);
  // The loops below index rows 0 to last of two columns directly.
  if (last >= C.rows())
    throw std::out_of_range("Q = " + std::to_string(Q) + " needs more rows than the tables have");
  const float* source_c = C.column_data(src);
  const float* source_s = S.column_data(src);
  float* dest_c = C.column_data(dst);
  float* dest_s = S.column_data(dst);
  for (int K = 0; K <= last; ++K) {
    for (int I = 0; I <= last; ++I) {
      // Each update is one expression rounded once when it is stored; the
      // angle is K times I, then times K1, as the printed tables assume.
      const float theta = static_cast<float>(K) * static_cast<float>(I) * K1;
      dest_c[K] = std::cos(theta) * source_c[I] + dest_c[K] + std::sin(theta) * source_s[I] * SGN;
      dest_s[K] = dest_s[K] - std::sin(theta) * source_c[I] * SGN + std::cos(theta) * source_s[I];
    }
    dest_c[K] = dest_c[K] / DIV;
    dest_s[K] = dest_s[K] / DIV;
  }
}

void DftCore::forward_transform() {
  con.clear_screen();
  set_forward_settings();
  print_table_header();
  // Row Q too: it is cleared here, never computed.
  clear_column(frequency_column, last_loop_value(Q));
  transform();
  print_spectrum_table();
  con.print_text("");
  con.pause();
}

void DftCore::inverse_transform() {
  con.clear_screen();
  print_reconstruction_header();
  clear_time_column();
  SRC = frequency_column;
  DST = time_column;
  DIV = 1.0f;
  SGN = 1.0f;
  transform();
  print_spectrum_table();
  con.print_text("");
  con.pause();
}

}  // namespace dft
