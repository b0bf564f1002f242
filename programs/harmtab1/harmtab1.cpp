#include "harmtab1.hpp"

#include <cmath>

namespace harmtab1 {

void Harmtab1::build_test_function() {
  for (int K = 1; K <= 7; K += 2) YCOS[K] = 1.0f / std::pow(static_cast<float>(K), 2.0f);
  for (int I = 0; I <= 15; ++I) {
    const float X = static_cast<float>(I) * DX;
    Y[I] = std::cos(X) + std::cos(3.0f * X) / 9.0f + std::cos(5.0f * X) / 25.0f + std::cos(7.0f * X) / 49.0f;
  }
}

void run(console::Console& con) { Harmtab1(con).run(); }

}  // namespace harmtab1
