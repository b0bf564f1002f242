#pragma once
// The stage loops of the fast engines, as inline templates that each code
// path compiles with its own instruction set (fast_engines.cpp). Private to
// fft_maths.
//
// The loops are marked ivdep: the points one iteration reads and writes
// are never those of another (the reads of an iteration all come before
// its writes), which the compiler cannot prove from the index arithmetic.
//
// Every output is the butterfly of the engines, computed with the same
// operations on the same values:
//   re = (c × wc − d × ws × FSIGN + a) / FDIV
//   im = (c × ws × FSIGN + b + d × wc) / FDIV
// with two exact rewrites: ws × FSIGN is formed first (with FSIGN = ±1,
// (d × ws) × FSIGN and d × (ws × FSIGN) are the same float, as rounding
// is symmetric about zero), and dividing by FDIV = 2 is multiplying by 0.5
// (both are the correctly rounded half), by FDIV = 1 doing nothing. What
// changes is only which butterflies are computed together and when.

namespace fft::kernels {

#define LAB_INLINE [[gnu::always_inline]] inline

// The result of one butterfly output; ws is already multiplied by FSIGN.
template <bool halve>
LAB_INLINE void combine(float a, float b, float c, float d, float wc, float ws, float& re, float& im) {
  float r = (c * wc - d * ws) + a;
  float i = (c * ws + b) + d * wc;
  if constexpr (halve) {
    r = r * 0.5f;
    i = i * 0.5f;
  }
  re = r;
  im = i;
}

// ---- In-place engine: stage M has blocks of G = 2H points; block b uses
// table entries 2b and 2b + 1 for its low and high outputs.

// One stage on the blocks starting in [first, first + length), any H.
template <bool halve>
LAB_INLINE void in_place_stage(float* __restrict re, float* __restrict im, const float* WC, const float* WS,
                               float fsign, int first, int length, int log_G) {
  const int G = 1 << log_G;
  const int H = G / 2;
  for (int J = first; J < first + length; J += G) {
    const int T = 2 * (J >> log_G);
    const float wc0 = WC[T], ws0 = WS[T] * fsign;
    const float wc1 = WC[T + 1], ws1 = WS[T + 1] * fsign;
    float* __restrict lo_re = re + J;
    float* __restrict lo_im = im + J;
    float* __restrict hi_re = re + J + H;
    float* __restrict hi_im = im + J + H;
#pragma GCC ivdep
    for (int I = 0; I < H; ++I) {
      const float a = lo_re[I], b = lo_im[I], c = hi_re[I], d = hi_im[I];
      combine<halve>(a, b, c, d, wc0, ws0, lo_re[I], lo_im[I]);
      combine<halve>(a, b, c, d, wc1, ws1, hi_re[I], hi_im[I]);
    }
  }
}

// One stage with a small fixed H, written so that the loop over blocks
// becomes vector code: the twiddle entries of consecutive blocks are
// consecutive in the table.
template <bool halve, int H>
LAB_INLINE void in_place_small_stage(float* __restrict re, float* __restrict im, const float* __restrict WC,
                                     const float* __restrict WS, float fsign, int first, int length) {
  constexpr int G = 2 * H;
  const int first_block = first / G;
  const int blocks = length / G;
  float* __restrict r = re + first;
  float* __restrict m = im + first;
  const float* __restrict wc = WC + 2 * first_block;
  const float* __restrict ws = WS + 2 * first_block;
#pragma GCC ivdep
  for (int k = 0; k < blocks; ++k) {
    const float wc0 = wc[2 * k], ws0 = ws[2 * k] * fsign;
    const float wc1 = wc[2 * k + 1], ws1 = ws[2 * k + 1] * fsign;
#pragma GCC ivdep
    for (int I = 0; I < H; ++I) {
      const float a = r[G * k + I], b = m[G * k + I], c = r[G * k + H + I], d = m[G * k + H + I];
      combine<halve>(a, b, c, d, wc0, ws0, r[G * k + I], m[G * k + I]);
      combine<halve>(a, b, c, d, wc1, ws1, r[G * k + H + I], m[G * k + H + I]);
    }
  }
}

// Stages M and M + 1 in one pass over the blocks of stage M (G = 2H points)
// in [first, first + length): each group of four points, H/2 apart, goes
// through both stages in registers.
template <bool halve>
LAB_INLINE void in_place_two_stages(float* __restrict re, float* __restrict im, const float* WC, const float* WS,
                                    float fsign, int first, int length, int log_G) {
  const int G = 1 << log_G;
  const int H = G / 2;
  const int K = H / 2;
  for (int J = first; J < first + length; J += G) {
    const int b = J >> log_G;
    const float wa0 = WC[2 * b], sa0 = WS[2 * b] * fsign;
    const float wa1 = WC[2 * b + 1], sa1 = WS[2 * b + 1] * fsign;
    // Stage M + 1: blocks 2b (at J) and 2b + 1 (at J + H).
    const float wb0 = WC[4 * b], sb0 = WS[4 * b] * fsign;
    const float wb1 = WC[4 * b + 1], sb1 = WS[4 * b + 1] * fsign;
    const float wc0 = WC[4 * b + 2], sc0 = WS[4 * b + 2] * fsign;
    const float wc1 = WC[4 * b + 3], sc1 = WS[4 * b + 3] * fsign;
    float* __restrict r0 = re + J;
    float* __restrict r1 = re + J + K;
    float* __restrict r2 = re + J + H;
    float* __restrict r3 = re + J + H + K;
    float* __restrict i0 = im + J;
    float* __restrict i1 = im + J + K;
    float* __restrict i2 = im + J + H;
    float* __restrict i3 = im + J + H + K;
#pragma GCC ivdep
    for (int I = 0; I < K; ++I) {
      const float a0 = r0[I], b0 = i0[I], a1 = r1[I], b1 = i1[I];
      const float a2 = r2[I], b2 = i2[I], a3 = r3[I], b3 = i3[I];
      float x0r, x0i, x1r, x1i, x2r, x2i, x3r, x3i;
      // Stage M: pairs (0, 2) and (1, 3).
      combine<halve>(a0, b0, a2, b2, wa0, sa0, x0r, x0i);
      combine<halve>(a0, b0, a2, b2, wa1, sa1, x2r, x2i);
      combine<halve>(a1, b1, a3, b3, wa0, sa0, x1r, x1i);
      combine<halve>(a1, b1, a3, b3, wa1, sa1, x3r, x3i);
      // Stage M + 1: pairs (0, 1) and (2, 3).
      float o0r, o0i, o1r, o1i, o2r, o2i, o3r, o3i;
      combine<halve>(x0r, x0i, x1r, x1i, wb0, sb0, o0r, o0i);
      combine<halve>(x0r, x0i, x1r, x1i, wb1, sb1, o1r, o1i);
      combine<halve>(x2r, x2i, x3r, x3i, wc0, sc0, o2r, o2i);
      combine<halve>(x2r, x2i, x3r, x3i, wc1, sc1, o3r, o3i);
      r0[I] = o0r;
      i0[I] = o0i;
      r1[I] = o1r;
      i1[I] = o1i;
      r2[I] = o2r;
      i2[I] = o2i;
      r3[I] = o3r;
      i3[I] = o3i;
    }
  }
}

// Stages from_M … N − 1 on the points [first, first + length), a whole
// number of stage-from_M blocks.
template <bool halve>
LAB_INLINE void in_place_stages(float* re, float* im, const float* WC, const float* WS, float fsign, int first,
                                int length, int N, int from_M, int to_M) {
  int M = from_M;
  while (M < to_M) {
    const int log_G = N - M;
    const int H = 1 << (log_G - 1);
    if (H >= 32 && M + 1 < to_M) {
      in_place_two_stages<halve>(re, im, WC, WS, fsign, first, length, log_G);
      M += 2;
      continue;
    }
    switch (H) {
      case 1:
        in_place_small_stage<halve, 1>(re, im, WC, WS, fsign, first, length);
        break;
      case 2:
        in_place_small_stage<halve, 2>(re, im, WC, WS, fsign, first, length);
        break;
      case 4:
        in_place_small_stage<halve, 4>(re, im, WC, WS, fsign, first, length);
        break;
      case 8:
        in_place_small_stage<halve, 8>(re, im, WC, WS, fsign, first, length);
        break;
      default:
        in_place_stage<halve>(re, im, WC, WS, fsign, first, length, log_G);
    }
    ++M;
  }
}

// Points kept in the cache together: blocks of this size go through all
// their remaining stages before the next block is touched.
inline constexpr int in_place_cache_block_log = 13;

template <bool halve>
LAB_INLINE void in_place_engine(float* re, float* im, const float* WC, const float* WS, float fsign, int N) {
  const int Q = 1 << N;
  // The first stages, while the blocks are larger than the cache block,
  // over the whole row; then each cache block to the end, depth first.
  const int wide_stages = N > in_place_cache_block_log ? N - in_place_cache_block_log : 0;
  in_place_stages<halve>(re, im, WC, WS, fsign, 0, Q, N, 0, wide_stages);
  const int block = 1 << (N - wide_stages);
  for (int first = 0; first < Q; first += block)
    in_place_stages<halve>(re, im, WC, WS, fsign, first, block, N, wide_stages, N);
}

// ---- Two-buffer engine: stage M (G = 2^M) reads points e and e + Q/2 and
// writes points 2J + I and 2J + G + I (e = J + I, I < G), with the
// twiddles of stage M held contiguously: entries I and G + I of its table.

template <bool halve>
LAB_INLINE void two_buffer_stage(const float* __restrict sr, const float* __restrict si, float* __restrict dr,
                                 float* __restrict di, const float* __restrict tc, const float* __restrict ts,
                                 float fsign, int Q, int G) {
  const int h = Q / 2;
  for (int J = 0; J < h; J += G) {
#pragma GCC ivdep
    for (int I = 0; I < G; ++I) {
      const float a = sr[J + I], b = si[J + I], c = sr[J + I + h], d = si[J + I + h];
      combine<halve>(a, b, c, d, tc[I], ts[I] * fsign, dr[2 * J + I], di[2 * J + I]);
      combine<halve>(a, b, c, d, tc[G + I], ts[G + I] * fsign, dr[2 * J + G + I], di[2 * J + G + I]);
    }
  }
}

template <bool halve, int G>
LAB_INLINE void two_buffer_small_stage(const float* __restrict sr, const float* __restrict si, float* __restrict dr,
                                       float* __restrict di, const float* __restrict tc,
                                       const float* __restrict ts, float fsign, int Q) {
  const int h = Q / 2;
  float wc0[G], ws0[G], wc1[G], ws1[G];
  for (int I = 0; I < G; ++I) {
    wc0[I] = tc[I];
    ws0[I] = ts[I] * fsign;
    wc1[I] = tc[G + I];
    ws1[I] = ts[G + I] * fsign;
  }
#pragma GCC ivdep
  for (int k = 0; k < h / G; ++k) {
#pragma GCC ivdep
    for (int I = 0; I < G; ++I) {
      const int e = G * k + I;
      const float a = sr[e], b = si[e], c = sr[e + h], d = si[e + h];
      combine<halve>(a, b, c, d, wc0[I], ws0[I], dr[2 * G * k + I], di[2 * G * k + I]);
      combine<halve>(a, b, c, d, wc1[I], ws1[I], dr[2 * G * k + G + I], di[2 * G * k + G + I]);
    }
  }
}

// Stage M's table starts at entry 2^(M+1) − 2.
constexpr int stage_table(int M) { return (2 << M) - 2; }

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
                                float fsign, int Q, int M) {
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
      #pragma GCC unroll 16
      for (int d = 0; d < k; ++d) {
        const float* c = tc + stage_table(M + d);
        const float* s = ts + stage_table(M + d);
        const int Gd = G << d;
        const int low_count = P >> (d + 1);
        float br[P], bi[P];
        #pragma GCC unroll 16
        for (int t = 0; t < low_count; ++t)
          #pragma GCC unroll 16
          for (int u = 0; u < (1 << d); ++u) {
            const int from_low = t * (1 << d) + u;
            const int from_high = (t + low_count) * (1 << d) + u;
            const int to = t * (2 << d) + u;
            const int w = u * G + I;
            combine<halve>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], c[w], s[w] * fsign, br[to],
                           bi[to]);
            combine<halve>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], c[Gd + w], s[Gd + w] * fsign,
                           br[to + (1 << d)], bi[to + (1 << d)]);
          }
        #pragma GCC unroll 16
        for (int t = 0; t < P; ++t) {
          ar[t] = br[t];
          ai[t] = bi[t];
        }
      }
      #pragma GCC unroll 16
      for (int u = 0; u < P; ++u) {
        dr[P * J + u * G + I] = ar[u];
        di[P * J + u * G + I] = ai[u];
      }
    }
  }
}

// The same pass for M = 0 (G = 1, I = 0), where the vector loop runs over J.
template <bool halve, int k>
LAB_INLINE void two_buffer_first_pass(const float* __restrict sr, const float* __restrict si, float* __restrict dr,
                                      float* __restrict di, const float* __restrict tc,
                                      const float* __restrict ts, float fsign, int Q) {
  constexpr int P = 1 << k;
  const int span = Q >> k;
  // The twiddles of stage d are entries 0 … 2^(d+1) − 1 of its table.
  float wc[2 * P], ws[2 * P];
  #pragma GCC unroll 16
  for (int d = 0; d < k; ++d)
    #pragma GCC unroll 16
    for (int w = 0; w < (2 << d); ++w) {
      wc[stage_table(d) + w] = tc[stage_table(d) + w];
      ws[stage_table(d) + w] = ts[stage_table(d) + w] * fsign;
    }
#pragma GCC ivdep
  for (int J = 0; J < span; ++J) {
    float ar[P], ai[P];
    #pragma GCC unroll 16
    for (int t = 0; t < P; ++t) {
      ar[t] = sr[J + t * span];
      ai[t] = si[J + t * span];
    }
    #pragma GCC unroll 16
    for (int d = 0; d < k; ++d) {
      const int low_count = P >> (d + 1);
      float br[P], bi[P];
      #pragma GCC unroll 16
      for (int t = 0; t < low_count; ++t)
        #pragma GCC unroll 16
        for (int u = 0; u < (1 << d); ++u) {
          const int from_low = t * (1 << d) + u;
          const int from_high = (t + low_count) * (1 << d) + u;
          const int to = t * (2 << d) + u;
          const int w = stage_table(d) + u;
          combine<halve>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], wc[w], ws[w], br[to], bi[to]);
          combine<halve>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], wc[w + (1 << d)],
                         ws[w + (1 << d)], br[to + (1 << d)], bi[to + (1 << d)]);
        }
      #pragma GCC unroll 16
      for (int t = 0; t < P; ++t) {
        ar[t] = br[t];
        ai[t] = bi[t];
      }
    }
    #pragma GCC unroll 16
    for (int u = 0; u < P; ++u) {
      dr[P * J + u] = ar[u];
      di[P * J + u] = ai[u];
    }
  }
}

#undef LAB_INLINE

}  // namespace fft::kernels
