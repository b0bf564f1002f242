#include "dirtime_a.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "whole_number.hpp"

namespace dirtime_a {

using console::to_whole;

void DirtimeA::prepare_size() {
  for (float k = 0.0f; k <= Q() / 2.0f; k += 1.0f) {
    for (float n = 0.0f; n <= Q(); n += 1.0f) {
      const float a = (K1() * k) * n;
      // Checked: a size beyond the table stops the program, it writes nothing.
      auto& cell = TW.at(static_cast<std::size_t>(to_whole(n))).at(static_cast<std::size_t>(to_whole(k)));
      cell[1] = std::cos(a);
      cell[2] = std::sin(a);
    }
  }
}

void DirtimeA::timed_kernel() { half_spectrum_transform(); }

void DirtimeA::half_spectrum_transform() {
  const int last_frequency = dft::last_loop_value(Q() / 2.0f);
  const int last_point = dft::last_loop_value(Q() - 1.0f);
  // The loops reach row 64 of TW at most and row Q - 1 of the columns.
  if (last_point >= table_rows() || last_frequency >= static_cast<int>(TW[0].size()))
    throw std::out_of_range("Q = " + std::to_string(Q()) + " needs more rows than the tables have");
  const float* source = C_column(settings().source_column);
  float* dest_c = C_column(settings().destination_column);
  float* dest_s = S_column(settings().destination_column);
  const float DIV = settings().divisor;
  for (int K = 0; K <= last_frequency; ++K) {
    // The sums are single-precision values, rounded at every step as the
    // cells they go into would round them. The form is this trial's own, on
    // purpose: the term first, then the sum, and cosines and sines from TW,
    // whose angles are (K1 k) n rather than the engine's (K I) K1, so its
    // last bits differ from dirtime-b's. It is not to be merged with the
    // engine's kernel.
    float c = dest_c[K];
    float s = dest_s[K];
    for (int I = 0; I <= last_point; ++I) {
      const auto& w = TW[static_cast<std::size_t>(I)][static_cast<std::size_t>(K)];
      c = source[I] * w[1] + c;
      s = source[I] * w[2] + s;
    }
    dest_c[K] = c / DIV;
    dest_s[K] = s / DIV;
  }
}

void run(console::Console& con) { DirtimeA(con).run(); }

}  // namespace dirtime_a
