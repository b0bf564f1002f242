#include "magnitude_phase.hpp"

#include <cmath>

#include "direct_transform.hpp"
#include "numbers/elementary.hpp"

namespace dft {

// A point on the negative real axis has the phase 180, one on the negative
// imaginary axis -90: the phases the points really have.
void to_magnitude_phase(Table& C, Table& S, int column, float Q, float PI) {
  for (int I = 0; I <= last_loop_value(Q - 1.0f); ++I) {
    const float c = C(I, column);
    const float s = S(I, column);
    const float m = std::sqrt(c * c + s * s);
    if (c != 0.0f) {
      const float t = numbers::arctangent(s / c) * 180.0f / PI;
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
