#include "triangle_cosine.hpp"

#include <bit>
#include <cstdint>

namespace fft {
namespace {

// pi/2 in three parts: the first two have 30 significant bits, so that
// their products with a quadrant count below 2^23 are exact in double.
constexpr double pio2_1 = 0x1.921fb54800000p+0;
constexpr double pio2_2 = -0x1.de973dc800000p-31;
constexpr double pio2_3 = -0x1.9d9cceba3f91fp-62;
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;
// Adding this rounds a double below 2^51 to a whole number and leaves that
// number in the low bits of the sum's representation.
constexpr double round_to_whole = 0x1.8p52;

// Taylor coefficients; on |r| <= pi/4 (plus a little) the dropped terms are
// below 2e-10 of the result, a few thousandths of the half unit of a float.
constexpr double s3 = -1.0 / 6, s5 = 1.0 / 120, s7 = -1.0 / 5040, s9 = 1.0 / 362880, s11 = -1.0 / 39916800;
constexpr double c2 = -1.0 / 2, c4 = 1.0 / 24, c6 = -1.0 / 720, c8 = 1.0 / 40320, c10 = -1.0 / 3628800,
                 c12 = 1.0 / 479001600;

// Branch-free, so that a loop over points compiles to vector code.
[[gnu::always_inline]] inline float cosine_of(float x) {
  const double d = x;
  const double shifted = d * two_over_pi + round_to_whole;
  const std::uint64_t quadrant = std::bit_cast<std::uint64_t>(shifted);
  const double k = shifted - round_to_whole;
  const double r = ((d - k * pio2_1) - k * pio2_2) - k * pio2_3;
  const double r2 = r * r;
  const double sine = r + r * r2 * (s3 + r2 * (s5 + r2 * (s7 + r2 * (s9 + r2 * s11))));
  const double cosine = 1.0 + r2 * (c2 + r2 * (c4 + r2 * (c6 + r2 * (c8 + r2 * (c10 + r2 * c12)))));
  // cos(k pi/2 + r): cos r, -sin r, -cos r, sin r for k = 0, 1, 2, 3 mod 4.
  const std::uint64_t odd_mask = 0 - (quadrant & 1);
  const std::uint64_t bits =
      (std::bit_cast<std::uint64_t>(sine) & odd_mask) | (std::bit_cast<std::uint64_t>(cosine) & ~odd_mask);
  const std::uint64_t sign = ((quadrant + 1) & 2) << 62;
  return static_cast<float>(std::bit_cast<double>(bits ^ sign));
}

}  // namespace

float triangle_cosine(float x) { return cosine_of(x); }

// Compiled for AVX2 as well, chosen at load time where the processor has it.
#if defined(__x86_64__)
#define LAB_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define LAB_VECTOR_CLONES
#endif

LAB_VECTOR_CLONES void add_triangle_harmonics(float K1, int first, int count, int JMAX, float* sums) {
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
    for (int i = 0; i < count; ++i) sum[i] = cosine_of(step * point[i]) / weight + sum[i];
  }
  for (int i = 0; i < count; ++i) sums[i] = sum[i];
}

}  // namespace fft
