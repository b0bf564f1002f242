/*
 * Supplies the inherited harmonic table with 16 samples of one shifted cosine and the amplitudes
 * printed beside its transform.
 */
#include "harmtab2.hpp"

#include "numbers/elementary.hpp"

namespace harmtab2 {

void Harmtab2::build_test_function() {
  const float X0 = 3.0f * DX;
  // Only harmonic 1 gets amplitudes, because the samples span one cosine cycle.
  YCOS(1) = numbers::cosine(X0);
  YSIN(1) = numbers::sine(X0);
  for (int I = 0; I <= 15; ++I) {
    const float X = static_cast<float>(I) * DX;
    Y(I) = numbers::cosine(X + X0);
  }
}

void run(console::Console& con) { Harmtab2(con).run(); }

}  // namespace harmtab2
