#include "sample_transform.hpp"

#include "numbers/elementary.hpp"

namespace tutorial {

// The tutorial programs' own sum, kept apart from the DFT core's kernel on
// purpose: real samples only, the stored sum first and then the term, with
// the angle K I DX. The tables these programs print depend on that grouping
// and that angle; a shared kernel must not change either.
void transform_samples(const Samples& Y, float DX, int last_frequency, Samples& FCOS, Samples& FSIN) {
  for (int K = 0; K <= last_frequency; ++K) {
    for (int I = 0; I <= 15; ++I) {
      const float A = static_cast<float>(K) * static_cast<float>(I) * DX;
      FCOS(K) = FCOS(K) + Y(I) * numbers::cosine(A);
      FSIN(K) = FSIN(K) + Y(I) * numbers::sine(A);
    }
    FCOS(K) = FCOS(K) / 16.0f;
    FSIN(K) = FSIN(K) / 16.0f;
  }
}

}  // namespace tutorial
