#include "harmonic_table.hpp"

#include <cmath>

namespace harmtab {

using console::After;

void HarmonicTable::run() {
  PI = 3.1415927f;
  DX = PI / 8.0f;
  std::string answer;
  do {
    con.clear_screen();
    for (int K = 0; K <= 16; ++K) {
      FCOS[K] = 0.0f;
      FSIN[K] = 0.0f;
    }
    print_header();
    build_test_function();
    transform();
    print_table();
    con.print_text("");
    con.print_text("MORE (Y/N)? ", After::stay);
    answer = con.wait_key();
    con.print_text(answer);
  } while (answer == "Y");
}

void HarmonicTable::print_header() {
  con.print_text("");
  con.print_text("");
  con.print_text("FREQ    F(COS)      F(SIN)      Y(COS)      Y(SIN)");
  con.print_text("");
}

// Frequencies 0 to 16 from the 16 samples, each sum stored after every term
// and divided by the number of samples at the end.
void HarmonicTable::transform() {
  for (int K = 0; K <= 16; ++K) {
    for (int I = 0; I <= 15; ++I) {
      const float A = static_cast<float>(K) * static_cast<float>(I) * DX;
      FCOS[K] = FCOS[K] + Y[I] * std::cos(A);
      FSIN[K] = FSIN[K] + Y[I] * std::sin(A);
    }
    FCOS[K] = FCOS[K] / 16.0f;
    FSIN[K] = FSIN[K] / 16.0f;
  }
}

// Frequency 16 is computed but not listed.
void HarmonicTable::print_table() {
  for (int K = 0; K <= 15; ++K) {
    con.print_number(static_cast<float>(K), After::stay);
    con.print_text("    ", After::stay);
    con.use_pattern("##.#####_    ");
    con.print_number(FCOS[K], After::stay);
    con.print_number(FSIN[K], After::stay);
    con.print_number(YCOS[K], After::stay);
    con.print_number(YSIN[K]);
  }
}

}  // namespace harmtab
