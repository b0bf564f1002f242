// The spectrum and reconstruction tables.

#include "dft_core.hpp"
#include "whole_number.hpp"

namespace dft {

using console::After;

void DftCore::print_table_header() {
  con.print_text("");
  con.print_text("");
  if (FORM_ != "P") {
    con.print_text("FREQ    F(COS)      F(SIN)      FREQ     F(COS)    F(SIN)");
    con.print_text("");
  } else {
    con.print_text("FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)");
    if (table_layout_.blank_line_after_polar_heading) con.print_text("");
  }
}

// Each row pairs index K with K + Q/2: for Q 32, 0 with 16 down to 15 with 31. With Q 1 the last
// loop value comes from -0.5 and no row is printed. The cells are printed as they stand, so any
// conversion to polar form must come first.
void DftCore::print_spectrum_table(int column) {
  const float half = Q_ / 2.0f;
  for (int K = 0; K <= last_loop_value(half - 1.0f); ++K) {
    const int right = console::to_whole(half + static_cast<float>(K));
    con.use_pattern("##_     ");
    // After::stay holds the line open through the row; the last value, printed without it, ends
    // the line.
    con.print_number(static_cast<float>(K), After::stay);
    con.use_pattern("+###.#####_    ");
    con.print_number(C_(K, column), After::stay);
    con.print_number(S_(K, column), After::stay);
    con.use_pattern("##_    ");
    con.print_number(half + static_cast<float>(K), After::stay);
    con.use_pattern("+###.#####_    ");
    con.print_number(C_(right, column), After::stay);
    con.print_number(S_(right, column));
  }
}

void DftCore::print_reconstruction_header() {
  con.print_text("");
  con.print_text("                       RECONSTRUCTION");
  con.print_text("");
  print_time_header();
}

void DftCore::print_time_header() {
  con.print_text(table_layout_.time_heading);
  con.print_text("");
}

void DftCore::print_time_table() {
  print_time_header();
  // This overwrites the cells of C and S, so the program's time column stays in polar form after
  // the table where the conversion applies.
  convert_to_form(time_column);
  print_spectrum_table(time_column);
  con.print_text("");
  con.pause();
}

}  // namespace dft
