#include "harmtab1.hpp"

#include "odd_harmonics.hpp"

namespace harmtab1 {

void Harmtab1::build_test_function() {
  for (int K = 1; K <= 7; K += 2) YCOS[K] = tutorial::odd_harmonic_amplitude(K);
  for (int I = 0; I <= 15; ++I) Y[I] = tutorial::odd_harmonics_wave(static_cast<float>(I) * DX);
}

void run(console::Console& con) { Harmtab1(con).run(); }

}  // namespace harmtab1
