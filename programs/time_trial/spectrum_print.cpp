// The spectrum table of column DST in the polar form the trials use.
#include <cmath>

#include "time_trial.hpp"
#include "whole_number.hpp"

namespace time_trial {

using console::After;
using console::to_whole;

void TimeTrial::print_table_header() {
  con.print_text("");
  con.print_text("");
  if (FORM == "P") {
    con.print_text("FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)");
  } else {
    con.print_text("FREQ    F(COS)      F(SIN)      FREQ     F(COS)    F(SIN)");
    con.print_text("");
  }
}

// With FORM "P", column 2 must still hold cosine and sine parts on entry, as they are converted in
// place before printing.
void TimeTrial::print_spectrum_table() {
  const auto column = static_cast<std::size_t>(to_whole(DST));
  if (FORM == "P" && column == 2) to_magnitude_phase();
  const float half = Q / 2.0f;
  // Q = 16 pairs rows 0 to 7 with 8 to 15. Q = 1 makes the limit 0.5 - 1 = -0.5, so no row is
  // printed.
  for (float K = 0.0f; K <= half - 1.0f; K += 1.0f) {
    const auto left = static_cast<std::size_t>(to_whole(K));
    const auto right = static_cast<std::size_t>(to_whole(half + K));
    con.use_pattern("##_     ");
    con.print_number(K, After::stay);
    con.end_statement();
    con.use_pattern("+###.#####_    ");
    con.print_number(C[left][column], After::stay);
    con.print_number(S[left][column], After::stay);
    con.end_statement();
    con.use_pattern("##_    ");
    con.print_number(half + K, After::stay);
    con.end_statement();
    con.use_pattern("+###.#####_    ");
    con.print_number(C[right][column], After::stay);
    con.print_number(S[right][column]);
  }
}

// Replaces each cosine and sine pair of column DST by its magnitude and its phase in degrees.
void TimeTrial::to_magnitude_phase() {
  const auto column = static_cast<std::size_t>(to_whole(DST));
  for (int I = 0; I <= to_whole(Q) - 1; ++I) {
    float& c = C[static_cast<std::size_t>(I)][column];
    float& s = S[static_cast<std::size_t>(I)][column];
    const float m = std::sqrt(c * c + s * s);
    // atan yields angles between -90 and 90, so a negative c needs a shift by 180: c = -1, s = 1
    // gives -45, then 135. With s = 0 and c negative the phase is 180.
    if (c != 0.0f) {
      const float t = std::atan(s / c) * 180.0f / PI;
      if (c > 0.0f)
        s = t;
      else if (t > 0.0f)
        s = t - 180.0f;
      else if (t < 0.0f)
        s = t + 180.0f;
      else
        s = 180.0f;
    } else if (s > 0.0f) {
      // With c = 0 there is no quotient to take; if s is 0 too, it stays 0 as the phase.
      s = 90.0f;
    } else if (s < 0.0f) {
      s = -90.0f;
    }
    // Stored last, because the branches above still need the sign of the old c.
    c = m;
  }
}

}  // namespace time_trial
