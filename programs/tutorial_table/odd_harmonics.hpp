#pragma once
// The test wave that harmtab1, recontab and shapegen analyse: the odd cosine
// harmonics 1, 3, 5 and 7 with amplitudes 1/K², close to a triangle wave.

#include "numbers/elementary.hpp"
#include "sample_transform.hpp"

namespace tutorial {

// The wave at the angle X, its four terms added from left to right.
inline float odd_harmonics_wave(float X) {
  return numbers::cosine(X) + numbers::cosine(3.0f * X) / 9.0f + numbers::cosine(5.0f * X) / 25.0f +
         numbers::cosine(7.0f * X) / 49.0f;
}

// The amplitude of harmonic K. K² is the single product K K: a square
// rounds once, so a power function could give no other float.
inline float odd_harmonic_amplitude(int K) {
  const float k = static_cast<float>(K);
  return 1.0f / (k * k);
}

// The test function of harmtab1 and recontab: the wave at the 16 angles I DX
// in Y, the amplitudes of harmonics 1, 3, 5 and 7 in YCOS.
inline void build_odd_harmonics(float DX, Samples& Y, Samples& YCOS) {
  for (int K = 1; K <= 7; K += 2) YCOS(K) = odd_harmonic_amplitude(K);
  for (int I = 0; I <= 15; ++I) Y(I) = odd_harmonics_wave(static_cast<float>(I) * DX);
}

}  // namespace tutorial
