#include "triangle_cosine.hpp"

#include "cosine_kernel.hpp"

namespace fft {

float triangle_cosine(float x) { return detail::cosine_of(x); }

// Compiled for AVX2 as well, chosen at load time where the processor has it.
#if defined(__x86_64__)
#define LAB_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define LAB_VECTOR_CLONES
#endif

LAB_VECTOR_CLONES void add_triangle_harmonics_plain(float K1, int first, int count, int JMAX, float* sums) {
  float point[triangle_run_limit];
  float sum[triangle_run_limit];
  for (int i = 0; i < count; ++i) {
    point[i] = static_cast<float>(first + i);
    sum[i] = 0.0f;
  }
  for (int j = 1; j <= JMAX; j += 2) {
    const float J = static_cast<float>(j);
    const float step = K1 * J;
    const float weight = J * J;
    for (int i = 0; i < count; ++i) sum[i] = detail::cosine_of(step * point[i]) / weight + sum[i];
  }
  for (int i = 0; i < count; ++i) sums[i] = sum[i];
}

}  // namespace fft
