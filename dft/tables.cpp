// The spectrum and reconstruction tables and the polar conversion.

#include <cmath>

#include "dft_core.hpp"
#include "whole_number.hpp"

namespace dft {

using console::After;
using console::to_whole;

void DftCore::print_table_header() {
  con.print_text("");
  con.print_text("");
  if (FORM != "P") {
    con.print_text("FREQ    F(COS)      F(SIN)      FREQ     F(COS)    F(SIN)");
    con.print_text("");
  } else {
    con.print_text("FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)");
    if (table_layout.blank_line_after_polar_heading) con.print_text("");
  }
}

void DftCore::print_spectrum_table() {
  if (FORM == "P" && to_whole(DST) == frequency_column) to_magnitude_phase();
  print_table_rows();
}

void DftCore::print_table_rows() {
  const int column = to_whole(DST);
  const float half = Q / 2.0f;
  for (int K = 0; K <= last_loop_value(half - 1.0f); ++K) {
    const int right = to_whole(half + static_cast<float>(K));
    con.use_pattern("##_     ");
    con.print_number(static_cast<float>(K), After::stay);
    con.use_pattern("+###.#####_    ");
    con.print_number(C(K, column), After::stay);
    con.print_number(S(K, column), After::stay);
    con.use_pattern("##_    ");
    con.print_number(half + static_cast<float>(K), After::stay);
    con.use_pattern("+###.#####_    ");
    con.print_number(C(right, column), After::stay);
    con.print_number(S(right, column));
  }
}

void DftCore::print_reconstruction_header() {
  con.print_text("");
  con.print_text("                       RECONSTRUCTION");
  con.print_text("");
  print_time_header();
}

void DftCore::print_time_header() {
  con.print_text(table_layout.time_heading);
  con.print_text("");
}

void DftCore::print_time_table() {
  print_time_header();
  DST = time_column;
  print_spectrum_table();
  con.print_text("");
  con.pause();
}

// A point on the negative real axis has the phase 180, one on the negative
// imaginary axis -90: the phases the points really have.
void DftCore::to_magnitude_phase() {
  const int column = to_whole(DST);
  for (int I = 0; I <= last_loop_value(Q - 1.0f); ++I) {
    const float c = C(I, column);
    const float s = S(I, column);
    const float m = std::sqrt(c * c + s * s);
    if (c != 0.0f) {
      const float t = std::atan(s / c) * 180.0f / PI;
      if (c > 0.0f)
        S(I, column) = t;
      else if (t > 0.0f)
        S(I, column) = t - 180.0f;
      else if (t < 0.0f)
        S(I, column) = t + 180.0f;
      else  // the quotient underflowed: on the negative real axis
        S(I, column) = s < 0.0f ? -180.0f : 180.0f;
    } else if (s == 0.0f) {
      S(I, column) = 0.0f;
    } else {
      S(I, column) = s > 0.0f ? 90.0f : -90.0f;
    }
    C(I, column) = m;
  }
}

}  // namespace dft
