#include "direct_transform.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "numbers/elementary.hpp"

namespace dft {

int last_loop_value(float upper) {
  if (!(upper >= 0.0f)) return -1;
  if (upper >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max() - 1;
  return static_cast<int>(std::floor(upper));
}

TransformSettings forward_settings(float Q) { return {time_column, frequency_column, Q, -1.0f}; }

TransformSettings inverse_settings() { return {frequency_column, time_column, 1.0f, 1.0f}; }

void direct_transform(Table& C, Table& S, float Q, float K1, const TransformSettings& settings) {
  const int last = last_loop_value(Q - 1.0f);
  // The loops below index rows 0 to last of two columns directly.
  if (last >= C.rows() || last >= S.rows())
    throw std::out_of_range("Q = " + std::to_string(Q) + " needs more rows than the tables have");
  const float* source_c = C.column_data(settings.source_column);
  const float* source_s = S.column_data(settings.source_column);
  float* dest_c = C.column_data(settings.destination_column);
  float* dest_s = S.column_data(settings.destination_column);
  const float SGN = settings.sine_sign;
  for (int K = 0; K <= last; ++K) {
    for (int I = 0; I <= last; ++I) {
      // Each update is one expression rounded once when it is stored; the
      // angle is K times I, then times K1, and each sum is grouped as
      // (cosine term + the cell) + sine term: the printed tables depend on
      // both. The suite's other direct sums (shapegen, the tutorial tables,
      // dirtime-a, the FFT's eight-point sum) keep their own programs' forms
      // on purpose and are not to be merged into this one: dirtime-a's
      // angles, for one, are (K1 k) n and round differently.
      const float theta = static_cast<float>(K) * static_cast<float>(I) * K1;
      dest_c[K] = numbers::cosine(theta) * source_c[I] + dest_c[K] + numbers::sine(theta) * source_s[I] * SGN;
      dest_s[K] = dest_s[K] - numbers::sine(theta) * source_c[I] * SGN + numbers::cosine(theta) * source_s[I];
    }
    dest_c[K] = dest_c[K] / settings.divisor;
    dest_s[K] = dest_s[K] / settings.divisor;
  }
}

}  // namespace dft
