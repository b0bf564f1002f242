#include "sersum1.hpp"

#include <cmath>

namespace sersum1 {

// The product K X first, then the sine divided by K, then the sum. The
// statement is evaluated in double precision and rounded once, as it is
// stored: rounded after every operation instead, 1 - 1/3 + 1/5 at PI/2 would
// come out one unit low (.8666666) on the last printed digit.
void Sersum1::sum_series() {
  SUM = 0.0f;
  for (K = 1.0f; K <= TERMS;) {
    const double term = std::sin(double{K} * double{X}) / double{K};
    SUM = static_cast<float>(double{SUM} + term);
    if (!sersum::advance_counter(K, 2.0f)) break;
  }
}

void run(console::Console& con) { Sersum1(con).run(); }

}  // namespace sersum1
