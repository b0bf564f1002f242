#pragma once
// The two-buffer engine's stages in a faster order: passes of up to four
// stages in registers, moving the data between the two rows, the first
// pass with a contiguous twiddle table per stage, the later ones with one
// table per pass in the order they read it (two_buffer_passes.hpp). Inline
// templates compiled once per code path (fast_engines.cpp); private to
// fft_maths.

#include <cstddef>
#include <utility>

#include "butterfly_kernels.hpp"
#include "tile_transpose.hpp"
#include "two_buffer_passes.hpp"

namespace fft::kernels {

// ---- Two-buffer engine: the sine tables come already multiplied by FSIGN
// (TwoBufferTables::stage_WS or stage_minus_WS). Stage M (G = 2^M) reads
// points e and e + Q/2 and writes points 2J + I and 2J + G + I (e = J + I,
// I < G), with the twiddles of stage M held contiguously: entries I and
// G + I of its table.

// Stage M's table starts at entry 2^(M+1) − 2.
constexpr int stage_table(int M) { return (2 << M) - 2; }

// The k stages of one pass on 2^k values in registers, of type T: one
// float, or W of them side by side in lanes. Before stage d of the pass the
// values are indexed t × 2^d + u (t < 2^(k−d), u < 2^d); the stage pairs t
// with t + 2^(k−d−1) and writes their outputs to t × 2^(d+1) + u and
// 2^d further on. load_twiddles(d, u, wc0, ws0, wc1, ws1) gives the
// twiddles of column u for those two outputs, the sines multiplied by FSIGN.
template <bool halve, int k, typename T, typename TwiddleLoads>
LAB_INLINE void register_stages(T* ar, T* ai, TwiddleLoads load_twiddles) {
  constexpr int P = 1 << k;
#pragma GCC unroll 16
  for (int d = 0; d < k; ++d) {
    const int low_count = P >> (d + 1);
    T br[P], bi[P];
#pragma GCC unroll 16
    for (int u = 0; u < (1 << d); ++u) {
      T wc0, ws0, wc1, ws1;
      load_twiddles(d, u, wc0, ws0, wc1, ws1);
#pragma GCC unroll 16
      for (int t = 0; t < low_count; ++t) {
        const int from_low = t * (1 << d) + u;
        const int from_high = (t + low_count) * (1 << d) + u;
        const int to = t * (2 << d) + u;
        combine<halve>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], wc0, ws0, br[to], bi[to]);
        combine<halve>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], wc1, ws1, br[to + (1 << d)],
                       bi[to + (1 << d)]);
      }
    }
#pragma GCC unroll 16
    for (int t = 0; t < P; ++t) {
      ar[t] = br[t];
      ai[t] = bi[t];
    }
  }
}

// Stages M … M + k − 1 in one pass (M + k ≤ N). With G = 2^M, span = Q/2^k,
// e = J + I < span and I < G: the points e + t × span (t < 2^k) go through
// the k stages in registers and come out at points 2^k × J + u × G + I
// (u < 2^k). Before stage M + d the values are indexed t × 2^d + u
// (t < 2^(k−d), u < 2^d) and sit at point 2^d × (J + t × span) + u × G + I;
// that stage pairs t with t + 2^(k−d−1), which lie Q/2 apart, and takes
// entries u × G + I and 2^d × G + u × G + I of its table.
template <bool halve, int k>
LAB_INLINE void two_buffer_pass(const float* __restrict sr, const float* __restrict si, float* __restrict dr,
                                float* __restrict di, const float* __restrict tc, const float* __restrict ts,
                                int Q, int M) {
  constexpr int P = 1 << k;
  const int G = 1 << M;
  const int span = Q >> k;
  for (int J = 0; J < span; J += G) {
#pragma GCC ivdep
    for (int I = 0; I < G; ++I) {
      float ar[P], ai[P];
      #pragma GCC unroll 16
      for (int t = 0; t < P; ++t) {
        ar[t] = sr[J + I + t * span];
        ai[t] = si[J + I + t * span];
      }
      register_stages<halve, k>(ar, ai, [tc, ts, G, M, I](int d, int u, float& wc0, float& ws0, float& wc1,
                                                          float& ws1) LAB_INLINE_LAMBDA {
        const float* c = tc + stage_table(M + d);
        const float* s = ts + stage_table(M + d);
        const int w = u * G + I;
        wc0 = c[w];
        ws0 = s[w];
        wc1 = c[(G << d) + w];
        ws1 = s[(G << d) + w];
      });
      #pragma GCC unroll 16
      for (int u = 0; u < P; ++u) {
        dr[P * J + u * G + I] = ar[u];
        di[P * J + u * G + I] = ai[u];
      }
    }
  }
}

// two_buffer_pass with the loop over I written out W points at a time
// (G a multiple of W): the compiler's own vector loop spent more on
// setting up each short run of I than on the butterflies.
// twiddles_at(I) gives the twiddle loads of register_stages for
// the run of W values from I.
// The data pointers may be the same row: when the pass ends the transform
// (M + k = N, so span = G and J = 0) each iteration reads points
// I + t × G and writes the same points u × G + I, after all its reads.
template <bool halve, int k, int W, typename TwiddlesAt>
LAB_INLINE void two_buffer_lane_pass(const float* sr, const float* si, float* dr, float* di, int Q, int M,
                                     TwiddlesAt twiddles_at) {
  using V = lanes<W>;
  constexpr int P = 1 << k;
  const int G = 1 << M;
  const int span = Q >> k;
  for (int J = 0; J < span; J += G) {
    for (int I = 0; I < G; I += W) {
      V ar[P], ai[P];
#pragma GCC unroll 16
      for (int t = 0; t < P; ++t) {
        load<W>(ar[t], sr + J + I + t * span);
        load<W>(ai[t], si + J + I + t * span);
      }
      register_stages<halve, k>(ar, ai, twiddles_at(I));
#pragma GCC unroll 16
      for (int u = 0; u < P; ++u) {
        store<W>(dr + P * J + u * G + I, ar[u]);
        store<W>(di + P * J + u * G + I, ai[u]);
      }
    }
  }
}

// The lane pass with the twiddles from the per-stage tables.
template <bool halve, int k, int W>
LAB_INLINE void two_buffer_pass_lanes(const float* sr, const float* si, float* dr, float* di,
                                      const float* __restrict tc, const float* __restrict ts, int Q, int M) {
  using V = lanes<W>;
  const int G = 1 << M;
  two_buffer_lane_pass<halve, k, W>(sr, si, dr, di, Q, M, [tc, ts, G, M](int I) {
    return [tc, ts, G, M, I](int d, int u, V& wc0, V& ws0, V& wc1, V& ws1) {
      const float* c = tc + stage_table(M + d);
      const float* s = ts + stage_table(M + d);
      const int w = u * G + I;
      load<W>(wc0, c + w);
      load<W>(ws0, s + w);
      load<W>(wc1, c + (G << d) + w);
      load<W>(ws1, s + (G << d) + w);
    };
  });
}

// The lane pass with the twiddles from the pass's own table
// (TwoBufferTables::pass_WCS): all the twiddles of one run of W values of I lie
// together, read in the order the butterflies use them. The sines are
// negated here for the inverse run (negate), which is exact.
template <bool halve, bool negate, int k, int W>
LAB_INLINE void two_buffer_pass_tabled(const float* sr, const float* si, float* dr, float* di,
                                       const float* __restrict table, int Q, int M) {
  using V = lanes<W>;
  // Floats of the table per run of 16 values of I.
  constexpr int run_size = ((1 << k) - 1) * 64;
  two_buffer_lane_pass<halve, k, W>(sr, si, dr, di, Q, M, [table](int I) {
    const float* twiddles = table + (I / 16) * run_size + I % 16;
    return [twiddles](int d, int u, V& wc0, V& ws0, V& wc1, V& ws1) {
      // The two entries of column 2^d − 1 + u, 32 floats each.
      const float* w = twiddles + ((1 << d) - 1 + u) * 64;
      load<W>(wc0, w);
      load<W>(ws0, w + 16);
      load<W>(wc1, w + 32);
      load<W>(ws1, w + 48);
      if constexpr (negate) {
        ws0 = -ws0;
        ws1 = -ws1;
      }
    };
  });
}

// The twiddle loads of the first pass (M = 0, G = 1, I = 0): the twiddles
// of stage d are entries 0 … 2^(d+1) − 1 of its table, the same for every
// point, held in wc and ws (floats, or lanes all alike).
template <typename T>
LAB_INLINE auto first_pass_twiddles(const T* wc, const T* ws) {
  return [wc, ws](int d, int u, T& wc0, T& ws0, T& wc1, T& ws1) LAB_INLINE_LAMBDA {
    const int w = stage_table(d) + u;
    wc0 = wc[w];
    ws0 = ws[w];
    wc1 = wc[w + (1 << d)];
    ws1 = ws[w + (1 << d)];
  };
}


// The same pass for M = 0 (G = 1, I = 0), where the vector loop runs over J.
template <bool halve, int k>
LAB_INLINE void two_buffer_first_pass(const float* __restrict sr, const float* __restrict si, float* __restrict dr,
                                      float* __restrict di, const float* __restrict tc,
                                      const float* __restrict ts, int Q) {
  constexpr int P = 1 << k;
  const int span = Q >> k;
  // The twiddles of stage d are entries 0 … 2^(d+1) − 1 of its table.
  float wc[2 * P], ws[2 * P];
  #pragma GCC unroll 16
  for (int d = 0; d < k; ++d)
    #pragma GCC unroll 16
    for (int w = 0; w < (2 << d); ++w) {
      wc[stage_table(d) + w] = tc[stage_table(d) + w];
      ws[stage_table(d) + w] = ts[stage_table(d) + w];
    }
#pragma GCC ivdep
  for (int J = 0; J < span; ++J) {
    float ar[P], ai[P];
    #pragma GCC unroll 16
    for (int t = 0; t < P; ++t) {
      ar[t] = sr[J + t * span];
      ai[t] = si[J + t * span];
    }
    register_stages<halve, k>(ar, ai, first_pass_twiddles(wc, ws));
    #pragma GCC unroll 16
    for (int u = 0; u < P; ++u) {
      dr[P * J + u] = ar[u];
      di[P * J + u] = ai[u];
    }
  }
}

// two_buffer_first_pass for four stages with the loop over J written out W
// points at a time (Q/16 a multiple of W): lane j works on J0 + j, the
// twiddles are the same in every lane, and the 16 outputs of each J, which
// lie side by side, are put together by transposing squares of W × W.
template <bool halve, int W>
LAB_INLINE void two_buffer_first_pass_lanes(const float* __restrict sr, const float* __restrict si,
                                            float* __restrict dr, float* __restrict di,
                                            const float* __restrict tc, const float* __restrict ts, int Q) {
  using V = lanes<W>;
  constexpr int k = 4;
  static_assert(k == two_buffer_first_stages && W <= (1 << k));
  constexpr int P = 1 << k;
  const int span = Q >> k;
  V wc[2 * P], ws[2 * P];
  for (int w = 0; w < stage_table(k); ++w)
    for (int l = 0; l < W; ++l) {
      wc[w][l] = tc[w];
      ws[w][l] = ts[w];
    }
  for (int J = 0; J < span; J += W) {
    V ar[P], ai[P];
#pragma GCC unroll 16
    for (int t = 0; t < P; ++t) {
      load<W>(ar[t], sr + J + t * span);
      load<W>(ai[t], si + J + t * span);
    }
    register_stages<halve, k>(ar, ai, first_pass_twiddles(wc, ws));
    // Outputs u of J0 + j go to point 16 × (J0 + j) + u.
#pragma GCC unroll 16
    for (int b = 0; b < P / W; ++b) {
      tiles::transpose_square<W>(ar + b * W);
      tiles::transpose_square<W>(ai + b * W);
#pragma GCC unroll 16
      for (int j = 0; j < W; ++j) {
        store<W>(dr + P * (J + j) + b * W, ar[b * W + j]);
        store<W>(di + P * (J + j) + b * W, ai[b * W + j]);
      }
    }
  }
}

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

template <bool halve, bool negate, int W>
[[gnu::always_inline]] inline void two_buffer_pass_tabled_of(int k, const float* sr, const float* si, float* dr,
                                                             float* di, const float* table, int Q, int M) {
  switch (k) {
    case 1:
      return two_buffer_pass_tabled<halve, negate, 1, W>(sr, si, dr, di, table, Q, M);
    case 2:
      return two_buffer_pass_tabled<halve, negate, 2, W>(sr, si, dr, di, table, Q, M);
    case 3:
      return two_buffer_pass_tabled<halve, negate, 3, W>(sr, si, dr, di, table, Q, M);
    default:
      return two_buffer_pass_tabled<halve, negate, 4, W>(sr, si, dr, di, table, Q, M);
  }
}

// One run of the two-buffer engine: the plan's tables (TwoBufferTables).
struct TwoBufferRun {
  const float* stage_WC;
  const float* signed_WS;  // stage_WS, or stage_minus_WS for the inverse run
  const float* pass_WCS;   // unsigned: negated for the inverse run
  int N;
};

// Each pass moves the data to the other row, unless it works within its
// row, so the passes that move them must have the parity of N for the
// result to end in the row the stage-by-stage engine leaves it in.
template <bool halve, bool negate, int W>
[[gnu::always_inline]] inline int two_buffer_engine(float* const re[2], float* const im[2], const TwoBufferRun& run) {
  const int N = run.N;
  const float* tc = run.stage_WC;
  const float* ts = run.signed_WS;
  const float* pass_table = run.pass_WCS;
  const int Q = 1 << N;
  if (N > two_buffer_first_stages) {
    // When the number of passes would leave the result in the other row,
    // the last pass works within its row.
    const TwoBufferPasses later = two_buffer_later_passes(N);
    const bool last_in_place = (1 + later.count) % 2 != N % 2;
    // With 16 lanes the compiler's own vector loop over J does better than
    // the written-out one (measured); with 8 or 4 the written-out one.
    bool written_out = false;
    if constexpr (W <= 8) {
      if ((Q >> two_buffer_first_stages) % W == 0) {
        two_buffer_first_pass_lanes<halve, W>(re[0], im[0], re[1], im[1], tc, ts, Q);
        written_out = true;
      }
    }
    if (!written_out) two_buffer_first_pass<halve, two_buffer_first_stages>(re[0], im[0], re[1], im[1], tc, ts, Q);
    int from = 1;
    int M = two_buffer_first_stages;
    for (int p = 0; p < later.count; ++p) {
      const int k = later.stages[p];
      const int to = p == later.count - 1 && last_in_place ? from : 1 - from;
      two_buffer_pass_tabled_of<halve, negate, W>(k, re[from], im[from], re[to], im[to], pass_table, Q, M);
      pass_table += two_buffer_pass_table_size(M, k);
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

}  // namespace fft::kernels
