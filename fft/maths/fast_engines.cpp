#include "fast_engines.hpp"

#include "code_path.hpp"
#include "stage_kernels.hpp"

namespace fft {
namespace {

using namespace kernels;

template <bool halve>
[[gnu::always_inline]] inline int two_buffer_engine(float* const re[2], float* const im[2], const float* tc,
                                                    const float* ts, float fsign, int N) {
  const int Q = 1 << N;
  int from = 0;
  // Stage M's table starts at entry 2^(M+1) − 2.
  const auto table = [](int M) { return (2 << M) - 2; };
  const auto single = [&](int M) {
    const int G = 1 << M;
    const float* c = tc + table(M);
    const float* s = ts + table(M);
    float* sr = re[from];
    float* si = im[from];
    float* dr = re[1 - from];
    float* di = im[1 - from];
    switch (G) {
      case 1:
        two_buffer_small_stage<halve, 1>(sr, si, dr, di, c, s, fsign, Q);
        break;
      case 2:
        two_buffer_small_stage<halve, 2>(sr, si, dr, di, c, s, fsign, Q);
        break;
      case 4:
        two_buffer_small_stage<halve, 4>(sr, si, dr, di, c, s, fsign, Q);
        break;
      case 8:
        two_buffer_small_stage<halve, 8>(sr, si, dr, di, c, s, fsign, Q);
        break;
      default:
        two_buffer_stage<halve>(sr, si, dr, di, c, s, fsign, Q, G);
    }
    from = 1 - from;
  };
  // Stages with groups shorter than a vector one at a time; then pairs of
  // stages. Each pass moves the data to the other row, so the number of
  // passes must have the parity of N for the result to end in the row the
  // stage-by-stage engine leaves it in: the number of pairs must be even.
  const int small = N < 4 ? N : 4;
  int pairs = (N - small) / 2;
  if (pairs % 2 != 0) --pairs;
  int M = 0;
  for (; M < small; ++M) single(M);
  for (int p = 0; p < pairs; ++p, M += 2) {
    two_buffer_two_stages<halve>(re[from], im[from], re[1 - from], im[1 - from], tc + table(M), ts + table(M),
                                 tc + table(M + 1), ts + table(M + 1), fsign, Q, 1 << M);
    from = 1 - from;
  }
  for (; M < N; ++M) single(M);
  return from;
}

// One copy of each engine per instruction set; the kernels are inlined
// into these, so each is compiled for its own set.
#define LAB_ENGINES(suffix, attributes)                                                                            \
  attributes void in_place_##suffix(float* re, float* im, const float* WC, const float* WS, float fsign,           \
                                    bool halve, int N) {                                                           \
    if (halve)                                                                                                     \
      in_place_engine<true>(re, im, WC, WS, fsign, N);                                                             \
    else                                                                                                           \
      in_place_engine<false>(re, im, WC, WS, fsign, N);                                                            \
  }                                                                                                                \
  attributes int two_buffer_##suffix(float* const re[2], float* const im[2], const float* tc, const float* ts,     \
                                     float fsign, bool halve, int N) {                                             \
    return halve ? two_buffer_engine<true>(re, im, tc, ts, fsign, N)                                               \
                 : two_buffer_engine<false>(re, im, tc, ts, fsign, N);                                             \
  }

#if defined(__x86_64__)
LAB_ENGINES(avx512, [[gnu::target("avx512f,avx512dq,avx512bw,avx512vl,prefer-vector-width=512")]])
LAB_ENGINES(avx2, [[gnu::target("avx2")]])
#endif
LAB_ENGINES(sse2, )

}  // namespace

void fast_in_place_stages(float* re, float* im, const float* WC, const float* WS, float fsign, bool halve, int N) {
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return in_place_avx512(re, im, WC, WS, fsign, halve, N);
    case CodePath::avx2:
      return in_place_avx2(re, im, WC, WS, fsign, halve, N);
#endif
    default:
      return in_place_sse2(re, im, WC, WS, fsign, halve, N);
  }
}

int fast_two_buffer_stages(float* const re[2], float* const im[2], const float* stage_WC, const float* stage_WS,
                           float fsign, bool halve, int N) {
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return two_buffer_avx512(re, im, stage_WC, stage_WS, fsign, halve, N);
    case CodePath::avx2:
      return two_buffer_avx2(re, im, stage_WC, stage_WS, fsign, halve, N);
#endif
    default:
      return two_buffer_sse2(re, im, stage_WC, stage_WS, fsign, halve, N);
  }
}

}  // namespace fft
