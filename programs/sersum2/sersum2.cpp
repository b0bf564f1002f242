#include "sersum2.hpp"

#include <cmath>
#include <cstdint>

namespace sersum2 {
namespace {

// (-1)^K for a whole K: +1 for even K, -1 for odd K. The loop's K never
// passes 2^24, so it converts exactly.
double minus_one_to_the(float K) { return static_cast<std::int64_t>(K) % 2 == 0 ? 1.0 : -1.0; }

}  // namespace

// The denominator is (4 K) K - 1, multiplied in that order. The statement is
// evaluated in double precision and rounded once, as it is stored: rounded
// after every operation instead, 1/2 + 1/3 would show as .8333334.
void Sersum2::sum_series() {
  SUM = 0.5f;
  for (K = 1.0f; K <= TERMS;) {
    const double k = K;
    const double term = (minus_one_to_the(K) * std::cos(k * double{X})) / (4.0 * k * k - 1.0);
    SUM = static_cast<float>(double{SUM} - term);
    if (!sersum::advance_counter(K, 1.0f)) break;
  }
}

void run(console::Console& con) { Sersum2(con).run(); }

}  // namespace sersum2
