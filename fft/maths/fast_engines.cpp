#include "fast_engines.hpp"

#include "code_path.hpp"
#include "stage_kernels.hpp"

namespace fft {
namespace {

using namespace kernels;

// No lambdas here: a lambda is a function of its own, compiled for the
// default instruction set whatever the function around it is compiled for.
template <bool halve, int W>
[[gnu::always_inline]] inline void two_buffer_pass_of(int k, const float* sr, const float* si, float* dr,
                                                      float* di, const float* tc, const float* ts, int Q, int M) {
  if (M == 0) {
    switch (k) {
      case 1:
        return two_buffer_first_pass<halve, 1>(sr, si, dr, di, tc, ts, Q);
      case 2:
        return two_buffer_first_pass<halve, 2>(sr, si, dr, di, tc, ts, Q);
      case 3:
        return two_buffer_first_pass<halve, 3>(sr, si, dr, di, tc, ts, Q);
      default:
        return two_buffer_first_pass<halve, 4>(sr, si, dr, di, tc, ts, Q);
    }
  }
  if ((1 << M) >= W && k <= 3) {
    switch (k) {
      case 1:
        return two_buffer_pass_lanes<halve, 1, W>(sr, si, dr, di, tc, ts, Q, M);
      case 2:
        return two_buffer_pass_lanes<halve, 2, W>(sr, si, dr, di, tc, ts, Q, M);
      case 3:
        return two_buffer_pass_lanes<halve, 3, W>(sr, si, dr, di, tc, ts, Q, M);
      case 4:
        return two_buffer_pass_lanes<halve, 4, W>(sr, si, dr, di, tc, ts, Q, M);
      default:
        return two_buffer_pass_lanes<halve, 5, W>(sr, si, dr, di, tc, ts, Q, M);
    }
  }
  switch (k) {
    case 1:
      return two_buffer_pass<halve, 1>(sr, si, dr, di, tc, ts, Q, M);
    case 2:
      return two_buffer_pass<halve, 2>(sr, si, dr, di, tc, ts, Q, M);
    case 3:
      return two_buffer_pass<halve, 3>(sr, si, dr, di, tc, ts, Q, M);
    case 4:
      return two_buffer_pass<halve, 4>(sr, si, dr, di, tc, ts, Q, M);
    default:
      return two_buffer_pass<halve, 5>(sr, si, dr, di, tc, ts, Q, M);
  }
}

template <bool halve, int W>
[[gnu::always_inline]] inline void two_buffer_pass_lanes_of(int k, const float* sr, const float* si, float* dr,
                                                            float* di, const float* tc, const float* ts, int Q,
                                                            int M) {
  switch (k) {
    case 1:
      return two_buffer_pass_lanes<halve, 1, W>(sr, si, dr, di, tc, ts, Q, M);
    case 2:
      return two_buffer_pass_lanes<halve, 2, W>(sr, si, dr, di, tc, ts, Q, M);
    default:
      return two_buffer_pass_lanes<halve, 3, W>(sr, si, dr, di, tc, ts, Q, M);
  }
}

// Each pass moves the data to the other row, unless it works within its
// row, so the passes that move them must have the parity of N for the
// result to end in the row the stage-by-stage engine leaves it in.
template <bool halve, int W>
[[gnu::always_inline]] inline int two_buffer_engine(float* const re[2], float* const im[2], const float* tc,
                                                    const float* ts, int N) {
  const int Q = 1 << N;
  if (N > 4) {
    // Four stages, then passes of up to three in vector lanes; when the
    // number of passes would leave the result in the other row, the last
    // pass works within its row.
    const int later = (N - 4 + 2) / 3;
    const bool last_in_place = (1 + later) % 2 != N % 2;
    two_buffer_first_pass<halve, 4>(re[0], im[0], re[1], im[1], tc, ts, Q);
    int from = 1;
    int M = 4;
    for (int p = 0; p < later; ++p) {
      const int k = (N - M + (later - p) - 1) / (later - p);
      const int to = p == later - 1 && last_in_place ? from : 1 - from;
      two_buffer_pass_lanes_of<halve, W>(k, re[from], im[from], re[to], im[to], tc, ts, Q, M);
      from = to;
      M += k;
    }
    return from;
  }
  // Up to four stages: one pass, or for an even N one of N − 1 stages and
  // one of the last.
  const int first = N % 2 == 1 ? N : N - 1;
  two_buffer_pass_of<halve, W>(first, re[0], im[0], re[1], im[1], tc, ts, Q, 0);
  if (N % 2 == 1) return 1;
  two_buffer_pass_of<halve, W>(1, re[1], im[1], re[0], im[0], tc, ts, Q, first);
  return 0;
}

// One copy of each engine per instruction set; the kernels are inlined
// into these, so each is compiled for its own set.
#define LAB_ENGINES(suffix, W, attributes)                                                                          \
  attributes void in_place_##suffix(float* re, float* im, const float* WC, const float* WS, const float* LC,       \
                                    const float* LS, float fsign, bool halve, int N) {                             \
    if (halve)                                                                                                     \
      in_place_engine<true>(re, im, WC, WS, LC, LS, fsign, N);                                                     \
    else                                                                                                           \
      in_place_engine<false>(re, im, WC, WS, LC, LS, fsign, N);                                                    \
  }                                                                                                                \
  attributes int two_buffer_##suffix(float* const re[2], float* const im[2], const float* tc, const float* ts,     \
                                     bool halve, int N) {                                                          \
    return halve ? two_buffer_engine<true, W>(re, im, tc, ts, N) : two_buffer_engine<false, W>(re, im, tc, ts, N);    \
  }

#if defined(__x86_64__)
LAB_ENGINES(avx512, 16, [[gnu::target("avx512f,avx512dq,avx512bw,avx512vl,prefer-vector-width=512")]])
LAB_ENGINES(avx2, 8, [[gnu::target("avx2")]])
#endif
LAB_ENGINES(sse2, 4, )

}  // namespace

void fast_in_place_stages(float* re, float* im, const float* WC, const float* WS, const float* last_WC,
                          const float* last_WS, float fsign, bool halve, int N) {
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return in_place_avx512(re, im, WC, WS, last_WC, last_WS, fsign, halve, N);
    case CodePath::avx2:
      return in_place_avx2(re, im, WC, WS, last_WC, last_WS, fsign, halve, N);
#endif
    default:
      return in_place_sse2(re, im, WC, WS, last_WC, last_WS, fsign, halve, N);
  }
}

int fast_two_buffer_stages(float* const re[2], float* const im[2], const float* stage_WC, const float* signed_WS,
                           bool halve, int N) {
  switch (active_code_path()) {
#if defined(__x86_64__)
    case CodePath::avx512:
      return two_buffer_avx512(re, im, stage_WC, signed_WS, halve, N);
    case CodePath::avx2:
      return two_buffer_avx2(re, im, stage_WC, signed_WS, halve, N);
#endif
    default:
      return two_buffer_sse2(re, im, stage_WC, signed_WS, halve, N);
  }
}

}  // namespace fft
