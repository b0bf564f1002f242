#include "recontab.hpp"

#include <cmath>

#include "odd_harmonics.hpp"
#include "tutorial_table.hpp"

namespace recontab {

using console::After;

bool Recontab::another_pass() {
  con.print_text("RECONSTRUCT (Y/N)? ", After::stay);
  if (answer_key() != "Y") return false;

  con.clear_screen();
  reconstruct();
  con.clear_screen();
  con.print_text("");
  con.print_text("T        Z(I)        Y(I)");
  con.print_text("");
  con.print_text("");
  print_reconstruction_table();
  con.print_text("");
  con.print_text("MORE (Y/N)?");
  return answer_key() == "Y";
}

void Recontab::build_test_function() { tutorial::build_odd_harmonics(DX, Y, YCOS); }

// The cosine and sine waves of all 16 frequencies summed at every sample.
// No division: each harmonic stands at K and again at 16 - K with half its
// amplitude, so the halves add up to the samples.
//
// The angle K * I * DX reaches 88 radians. Rounded to single precision it is
// off by up to 4e-6, enough to push a rebuilt sample across the last printed
// decimal, so that Z(I) and Y(I) would differ in a table meant to show them
// equal. Each term is therefore evaluated in double precision; Z(I) itself is
// single and rounded at every store.
void Recontab::reconstruct() {
  for (int I = 0; I <= 15; ++I) Z(I) = 0.0f;
  for (int K = 0; K <= 15; ++K) {
    for (int I = 0; I <= 15; ++I) {
      const double A = static_cast<double>(K) * static_cast<double>(I) * static_cast<double>(DX);
      Z(I) = static_cast<float>(Z(I) + FCOS(K) * std::cos(A) + FSIN(K) * std::sin(A));
    }
  }
}

void Recontab::print_reconstruction_table() {
  for (int I = 0; I <= 15; ++I) tutorial::print_table_line(con, I, {Z(I), Y(I)});
}

void run(console::Console& con) { Recontab(con).run(); }

}  // namespace recontab
