#include "dirtime_a.hpp"

#include <cmath>

#include "whole_number.hpp"

namespace dirtime_a {

using console::to_whole;

void DirtimeA::prepare_size() {
  for (float k = 0.0f; k <= Q / 2.0f; k += 1.0f) {
    for (float n = 0.0f; n <= Q; n += 1.0f) {
      const float a = (K1 * k) * n;
      auto& cell = TW[static_cast<std::size_t>(to_whole(n))][static_cast<std::size_t>(to_whole(k))];
      cell[1] = std::cos(a);
      cell[2] = std::sin(a);
    }
  }
}

void DirtimeA::timed_kernel() { half_spectrum_transform(); }

void DirtimeA::half_spectrum_transform() {
  // The indices are whole numbers; they are converted once per loop, not per
  // term, so that the timed loop holds nothing but the arithmetic.
  const auto src = static_cast<std::size_t>(to_whole(SRC));
  const auto dst = static_cast<std::size_t>(to_whole(DST));
  const int last_frequency = to_whole(std::floor(Q / 2.0f));
  const int last_point = to_whole(Q) - 1;
  for (int K = 0; K <= last_frequency; ++K) {
    // The sums are single-precision values like the cells they go into.
    float c = C[static_cast<std::size_t>(K)][dst];
    float s = S[static_cast<std::size_t>(K)][dst];
    for (int I = 0; I <= last_point; ++I) {
      const float x = C[static_cast<std::size_t>(I)][src];
      const auto& w = TW[static_cast<std::size_t>(I)][static_cast<std::size_t>(K)];
      c = x * w[1] + c;
      s = x * w[2] + s;
    }
    C[static_cast<std::size_t>(K)][dst] = c / DIV;
    S[static_cast<std::size_t>(K)][dst] = s / DIV;
  }
}

void run(console::Console& con) { DirtimeA(con).run(); }

}  // namespace dirtime_a
