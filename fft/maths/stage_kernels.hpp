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

// Stages M … M + k − 1 in one pass over the stage-M blocks (G = 2^(N−M)
// points each) in [first, first + length). With S = G/2^k, the points
// J + I + t × S (t < 2^k, I < S) of a block go through the k stages in
// registers. At stage M + d the block has split into 2^d sub-blocks of
// 2^(k−d) of these values each, the first of block b's being number
// b × 2^d of that stage; a sub-block pairs its values half its length apart.
template <bool halve, int k>
LAB_INLINE void in_place_pass(float* __restrict re, float* __restrict im, const float* __restrict WC,
                              const float* __restrict WS, float fsign, int first, int length, int log_G) {
  constexpr int P = 1 << k;
  const int G = 1 << log_G;
  const int S = G >> k;
  for (int J = first; J < first + length; J += G) {
    const int b = J >> log_G;
    // The twiddle pairs of the sub-blocks, stage by stage: 2^d of stage d.
    float wc0[P], ws0[P], wc1[P], ws1[P];
#pragma GCC unroll 16
    for (int d = 0; d < k; ++d)
#pragma GCC unroll 16
      for (int sb = 0; sb < (1 << d); ++sb) {
        const int T = 2 * ((b << d) + sb);
        const int slot = (1 << d) - 1 + sb;
        wc0[slot] = WC[T];
        ws0[slot] = WS[T] * fsign;
        wc1[slot] = WC[T + 1];
        ws1[slot] = WS[T + 1] * fsign;
      }
    float* __restrict r = re + J;
    float* __restrict m = im + J;
#pragma GCC ivdep
    for (int I = 0; I < S; ++I) {
      float ar[P], ai[P];
#pragma GCC unroll 16
      for (int t = 0; t < P; ++t) {
        ar[t] = r[I + t * S];
        ai[t] = m[I + t * S];
      }
#pragma GCC unroll 16
      for (int d = 0; d < k; ++d) {
        const int sub = P >> d;  // values per sub-block
#pragma GCC unroll 16
        for (int sb = 0; sb < (1 << d); ++sb) {
          const int slot = (1 << d) - 1 + sb;
#pragma GCC unroll 16
          for (int t = sb * sub; t < sb * sub + sub / 2; ++t) {
            const float a = ar[t], bb = ai[t], c = ar[t + sub / 2], dd = ai[t + sub / 2];
            combine<halve>(a, bb, c, dd, wc0[slot], ws0[slot], ar[t], ai[t]);
            combine<halve>(a, bb, c, dd, wc1[slot], ws1[slot], ar[t + sub / 2], ai[t + sub / 2]);
          }
        }
      }
#pragma GCC unroll 16
      for (int t = 0; t < P; ++t) {
        r[I + t * S] = ar[t];
        m[I + t * S] = ai[t];
      }
    }
  }
}

// The last k stages (blocks of 2^k points) in one pass, the vector loop
// running over the blocks. twiddle_at(b, d, sb) gives where, in the cosine
// and sine tables the pass reads, entry 0 of block b's twiddles for stage d
// of the k, sub-block sb, stands; entry 1 stands `entry_step` further on.
template <bool halve, int k, typename TwiddleAt>
LAB_INLINE void in_place_blocks(float* __restrict re, float* __restrict im, const float* __restrict WC,
                                const float* __restrict WS, float fsign, int first, int length, int entry_step,
                                TwiddleAt twiddle_at) {
  constexpr int P = 1 << k;
  const int first_block = first >> k;
  const int blocks = length >> k;
#pragma GCC ivdep
  for (int n = 0; n < blocks; ++n) {
    const int b = first_block + n;
    float ar[P], ai[P];
#pragma GCC unroll 16
    for (int t = 0; t < P; ++t) {
      ar[t] = re[P * b + t];
      ai[t] = im[P * b + t];
    }
#pragma GCC unroll 16
    for (int d = 0; d < k; ++d) {
      const int sub = P >> d;
#pragma GCC unroll 16
      for (int sb = 0; sb < (1 << d); ++sb) {
        const int at0 = twiddle_at(b, d, sb);
        const int at1 = at0 + entry_step;
        const float wc0 = WC[at0], ws0 = WS[at0] * fsign, wc1 = WC[at1], ws1 = WS[at1] * fsign;
#pragma GCC unroll 16
        for (int t = sb * sub; t < sb * sub + sub / 2; ++t) {
          const float a = ar[t], bb = ai[t], c = ar[t + sub / 2], dd = ai[t + sub / 2];
          combine<halve>(a, bb, c, dd, wc0, ws0, ar[t], ai[t]);
          combine<halve>(a, bb, c, dd, wc1, ws1, ar[t + sub / 2], ai[t + sub / 2]);
        }
      }
    }
#pragma GCC unroll 16
    for (int t = 0; t < P; ++t) {
      re[P * b + t] = ar[t];
      im[P * b + t] = ai[t];
    }
  }
}

// The last k stages with the twiddles from the bit-reversed tables: block
// b's sub-block sb at stage d reads entries T and T + 1, T = 2((b << d) + sb).
template <bool halve, int k>
LAB_INLINE void in_place_last_pass(float* __restrict re, float* __restrict im, const float* __restrict WC,
                                   const float* __restrict WS, float fsign, int first, int length) {
  in_place_blocks<halve, k>(re, im, WC, WS, fsign, first, length, 1,
                            [](int b, int d, int sb) { return 2 * ((b << d) + sb); });
}

// The last four stages with the twiddles read from the lane tables of
// Twiddles::last_WC/last_WS: for slot 2^d − 1 + sb (stage d of the four,
// sub-block sb) and entry e (0 or 1), the table entry 2((b << d) + sb) + e
// of every block b, one after the other, so that the vector loop over the
// blocks reads them in one piece.
template <bool halve>
LAB_INLINE void in_place_last_four(float* __restrict re, float* __restrict im, const float* __restrict lc,
                                   const float* __restrict ls, float fsign, int first, int length, int Q) {
  const int all_blocks = Q >> 4;
  in_place_blocks<halve, 4>(re, im, lc, ls, fsign, first, length, all_blocks, [all_blocks](int b, int d, int sb) {
    const int slot = (1 << d) - 1 + sb;
    return (2 * slot) * all_blocks + b;
  });
}

inline constexpr int in_place_last_stages = 4;
// Stages per pass before those: more gave no gain.
inline constexpr int in_place_most_stages = 3;

// Stages from_M … to_M − 1 on the points [first, first + length), a whole
// number of stage-from_M blocks: passes of up to three stages while a
// pass's values lie at least 16 points apart, then the last stages.
template <bool halve>
LAB_INLINE void in_place_stages(float* re, float* im, const float* WC, const float* WS, const float* last_WC,
                                const float* last_WS, float fsign, int first, int length, int N, int from_M,
                                int to_M) {
  int M = from_M;
  while (M < to_M) {
    const int log_G = N - M;
    int k = log_G - in_place_last_stages;
    if (k > in_place_most_stages) k = in_place_most_stages;
    if (k > to_M - M) k = to_M - M;
    if (k >= 1) {
      switch (k) {
        case 1:
          in_place_pass<halve, 1>(re, im, WC, WS, fsign, first, length, log_G);
          break;
        case 2:
          in_place_pass<halve, 2>(re, im, WC, WS, fsign, first, length, log_G);
          break;
        case 3:
          in_place_pass<halve, 3>(re, im, WC, WS, fsign, first, length, log_G);
          break;
        default:
          in_place_pass<halve, 4>(re, im, WC, WS, fsign, first, length, log_G);
      }
      M += k;
      continue;
    }
    // Blocks of 16 points or fewer: the stages left end the transform.
    switch (log_G) {
      case 1:
        in_place_last_pass<halve, 1>(re, im, WC, WS, fsign, first, length);
        break;
      case 2:
        in_place_last_pass<halve, 2>(re, im, WC, WS, fsign, first, length);
        break;
      case 3:
        in_place_last_pass<halve, 3>(re, im, WC, WS, fsign, first, length);
        break;
      default:
        if (last_WC != nullptr)
          in_place_last_four<halve>(re, im, last_WC, last_WS, fsign, first, length, 1 << N);
        else
          in_place_last_pass<halve, 4>(re, im, WC, WS, fsign, first, length);
    }
    M = N;
  }
}

// Points kept in the cache together: blocks of this size go through all
// their remaining stages before the next block is touched.
// 2^13 points are 64 KB of data: within the second-level cache of any
// processor of the last decade; larger blocks measured no faster here.
inline constexpr int in_place_cache_block_log = 13;

template <bool halve>
LAB_INLINE void in_place_engine(float* re, float* im, const float* WC, const float* WS, const float* last_WC,
                                const float* last_WS, float fsign, int N) {
  const int Q = 1 << N;
  // The first stages, while the blocks are larger than the cache block,
  // over the whole row; then each cache block to the end, depth first.
  const int wide_stages = N > in_place_cache_block_log ? N - in_place_cache_block_log : 0;
  in_place_stages<halve>(re, im, WC, WS, last_WC, last_WS, fsign, 0, Q, N, 0, wide_stages);
  const int block = 1 << (N - wide_stages);
  for (int first = 0; first < Q; first += block)
    in_place_stages<halve>(re, im, WC, WS, last_WC, last_WS, fsign, first, block, N, wide_stages, N);
}

// ---- Two-buffer engine: the sine tables come already multiplied by FSIGN
// (Twiddles::stage_WS or stage_minus_WS). Stage M (G = 2^M) reads points
// e and e + Q/2 and
// writes points 2J + I and 2J + G + I (e = J + I, I < G), with the
// twiddles of stage M held contiguously: entries I and G + I of its table.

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
            combine<halve>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], c[w], s[w], br[to],
                           bi[to]);
            combine<halve>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], c[Gd + w], s[Gd + w],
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

// W floats side by side in one register: the same operations as on one
// float, each rounded as it is (no contraction, -ffp-contract=off).
template <int W>
struct Lanes {
  typedef float type __attribute__((vector_size(4 * W)));
};
template <int W>
using lanes = typename Lanes<W>::type;

template <int W>
LAB_INLINE void load(lanes<W>& v, const float* p) {
  __builtin_memcpy(&v, p, sizeof v);
}
template <int W>
LAB_INLINE void store(float* p, const lanes<W>& v) {
  __builtin_memcpy(p, &v, sizeof v);
}

// combine() on W butterflies at once, with the same terms in the same order.
template <bool halve, int W>
LAB_INLINE void combine(const lanes<W>& a, const lanes<W>& b, const lanes<W>& c, const lanes<W>& d,
                        const lanes<W>& wc, const lanes<W>& ws, lanes<W>& re, lanes<W>& im) {
  lanes<W> r = (c * wc - d * ws) + a;
  lanes<W> i = (c * ws + b) + d * wc;
  if constexpr (halve) {
    r = r * 0.5f;
    i = i * 0.5f;
  }
  re = r;
  im = i;
}

// two_buffer_pass with the loop over I written out W points at a time
// (G a multiple of W): the compiler's own vector loop spent more on
// setting up each short run of I than on the butterflies.
// The data pointers may be the same row: when the pass ends the transform
// (M + k = N, so span = G and J = 0) each iteration reads points
// I + t × G and writes the same points u × G + I, after all its reads.
template <bool halve, int k, int W>
LAB_INLINE void two_buffer_pass_lanes(const float* sr, const float* si, float* dr, float* di,
                                      const float* __restrict tc, const float* __restrict ts, int Q, int M) {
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
#pragma GCC unroll 16
      for (int d = 0; d < k; ++d) {
        const float* c = tc + stage_table(M + d);
        const float* s = ts + stage_table(M + d);
        const int Gd = G << d;
        const int low_count = P >> (d + 1);
        V br[P], bi[P];
#pragma GCC unroll 16
        for (int u = 0; u < (1 << d); ++u) {
          const int w = u * G + I;
          V wc0, ws0, wc1, ws1;
          load<W>(wc0, c + w);
          load<W>(ws0, s + w);
          load<W>(wc1, c + Gd + w);
          load<W>(ws1, s + Gd + w);
#pragma GCC unroll 16
          for (int t = 0; t < low_count; ++t) {
            const int from_low = t * (1 << d) + u;
            const int from_high = (t + low_count) * (1 << d) + u;
            const int to = t * (2 << d) + u;
            combine<halve, W>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], wc0, ws0, br[to], bi[to]);
            combine<halve, W>(ar[from_low], ai[from_low], ar[from_high], ai[from_high], wc1, ws1,
                              br[to + (1 << d)], bi[to + (1 << d)]);
          }
        }
#pragma GCC unroll 16
        for (int t = 0; t < P; ++t) {
          ar[t] = br[t];
          ai[t] = bi[t];
        }
      }
#pragma GCC unroll 16
      for (int u = 0; u < P; ++u) {
        store<W>(dr + P * J + u * G + I, ar[u]);
        store<W>(di + P * J + u * G + I, ai[u]);
      }
    }
  }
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
