#include "triangle_sums.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "code_path.hpp"
#include "cosine_kernel.hpp"

namespace fft {
namespace {

// Why a point's sum may stop early and still be the float the plain loop
// gives.
//
// Let s ≠ 0 be the sum so far and u the spacing of the floats just below
// |s| (above |s| the spacing is u or, when |s| is a power of two 2^e, 2u:
// with 2^e ≤ |s| the spacing below is 2^(e−24) at |s| = 2^e and 2^(e−23)
// otherwise). A term t with |t| < u/2 puts s + t strictly within half a
// spacing of s on whichever side t lies, so round-to-nearest gives s back:
// the term changes nothing. At a power of two that bound is 2^(e−25), the
// half spacing below; the half spacing above, 2^(e−24), would be wrong
// for a negative term.
//
// The term of harmonic J is fl(c / fl(J·J)) with |c| ≤ 1 (the cosine never
// exceeds 1 in size), so |t| ≤ fl(1 / fl(J·J)), rounding being monotonic;
// and that bound only shrinks as J grows. Once the bound for the next J is
// below u/2, that term leaves s unchanged, so s and u stay as they are and
// the same holds for every later term: the sum is final.
//
[[gnu::always_inline]] inline float half_spacing_below(float sum) {
  const float size = std::fabs(sum);
  // The float just below size; for size = 0 the pattern is a NaN, and any
  // comparison with the result is false: a zero sum is never final.
  const float below = std::bit_cast<float>(std::bit_cast<std::uint32_t>(size) - 1u);
  return (size - below) * 0.5f;
}

// Harmonics added between two tests of the early end.
constexpr int harmonics_between_tests = 16;

// The points still adding are kept packed at the front of the arrays, so
// that the vector loop runs over them alone; a point that is final leaves
// the pack and its sum is stored.
[[gnu::always_inline]] inline long sums_with_early_end(float K1, int first, int count, int JMAX, float* sums) {
  float point[triangle_run_limit];
  float sum[triangle_run_limit];
  int index[triangle_run_limit];
  for (int i = 0; i < count; ++i) {
    point[i] = static_cast<float>(first + i);
    sum[i] = 0.0f;
    index[i] = i;
  }
  int adding = count;
  long cosines = 0;
  int j = 1;
  while (adding > 0) {
    const int last = std::min(JMAX, j + 2 * (harmonics_between_tests - 1));
    for (; j <= last; j += 2) {
      const float J = static_cast<float>(j);
      const float step = K1 * J;
      const float weight = J * J;
      for (int i = 0; i < adding; ++i) sum[i] = detail::cosine_of(step * point[i]) / weight + sum[i];
      cosines += adding;
    }
    if (j > JMAX) break;
    const float J = static_cast<float>(j);
    const float bound = 1.0f / (J * J);
    // Counted first in a vector loop: most tests find no point final.
    int finals = 0;
    for (int i = 0; i < adding; ++i) finals += bound < half_spacing_below(sum[i]) ? 1 : 0;
    if (finals == 0) continue;
    int kept = 0;
    for (int i = 0; i < adding; ++i) {
      if (bound < half_spacing_below(sum[i])) {
        sums[index[i]] = sum[i];
      } else {
        point[kept] = point[i];
        sum[kept] = sum[i];
        index[kept] = index[i];
        ++kept;
      }
    }
    adding = kept;
  }
  for (int i = 0; i < adding; ++i) sums[index[i]] = sum[i];
  return cosines;
}

#if defined(__x86_64__)
[[gnu::target("avx512f,avx512dq,avx512bw,avx512vl,prefer-vector-width=512")]] long sums_avx512(
    float K1, int first, int count, int JMAX, float* sums) {
  return sums_with_early_end(K1, first, count, JMAX, sums);
}
[[gnu::target("avx2")]] long sums_avx2(float K1, int first, int count, int JMAX, float* sums) {
  return sums_with_early_end(K1, first, count, JMAX, sums);
}
#endif
long sums_sse2(float K1, int first, int count, int JMAX, float* sums) {
  return sums_with_early_end(K1, first, count, JMAX, sums);
}

}  // namespace

bool triangle_sum_is_final(float sum, float bound) { return bound < half_spacing_below(sum); }

long add_triangle_harmonics(float K1, int first, int count, int JMAX, float* sums) {
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return sums_avx512(K1, first, count, JMAX, sums);
    case CodePath::avx2:
      return sums_avx2(K1, first, count, JMAX, sums);
#endif
    default:
      return sums_sse2(K1, first, count, JMAX, sums);
  }
}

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
