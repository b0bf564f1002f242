#include "dirtime_b.hpp"

#include <cmath>

#include "whole_number.hpp"

namespace dirtime_b {

using console::to_whole;

void DirtimeB::timed_kernel() { transform(); }

void DirtimeB::transform() {
  const auto src = static_cast<std::size_t>(to_whole(SRC));
  const auto dst = static_cast<std::size_t>(to_whole(DST));
  const int last = to_whole(Q) - 1;
  for (int K = 0; K <= last; ++K) {
    float c = C[static_cast<std::size_t>(K)][dst];
    float s = S[static_cast<std::size_t>(K)][dst];
    for (int I = 0; I <= last; ++I) {
      const float x = C[static_cast<std::size_t>(I)][src];
      const float y = S[static_cast<std::size_t>(I)][src];
      const float angle = (static_cast<float>(K) * static_cast<float>(I)) * K1;
      c = std::cos(angle) * x + c + std::sin(angle) * y * SGN;
      s = s - std::sin(angle) * x * SGN + std::cos(angle) * y;
    }
    C[static_cast<std::size_t>(K)][dst] = c / DIV;
    S[static_cast<std::size_t>(K)][dst] = s / DIV;
  }
}

void run(console::Console& con) { DirtimeB(con).run(); }

}  // namespace dirtime_b
