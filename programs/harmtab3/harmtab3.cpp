/*
 * Draws random amplitudes for harmonics 0 to 8, then sums those harmonics into the 16 samples that
 * the inherited table transforms.
 */
#include "harmtab3.hpp"

#include "numbers/elementary.hpp"

namespace harmtab3 {

void Harmtab3::build_test_function() {
  for (int K = 0; K <= 8; ++K) {
    // The cosine is drawn before the sine; swapping them changes every table and breaks the test
    // that replays the draws.
    YCOS(K) = random_.next();
    YSIN(K) = random_.next();
  }
  for (int I = 0; I <= 15; ++I) {
    Y(I) = 0.0f;
    for (int K = 0; K <= 8; ++K) {
      const float X = static_cast<float>(I) * static_cast<float>(K) * DX;
      Y(I) = Y(I) + YCOS(K) * numbers::cosine(X) + YSIN(K) * numbers::sine(X);
    }
  }
}

void run(console::Console& con) { Harmtab3(con).run(); }

}  // namespace harmtab3
