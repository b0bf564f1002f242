#pragma once
// The in-place engine's stages in a faster order: passes of several stages
// in registers, the array worked through depth first in cache-sized
// blocks, the last four stages with their twiddles in lane order. Inline
// templates compiled once per code path (fast_engines.cpp); private to
// fft_maths.

#include "butterfly_kernels.hpp"

namespace fft::kernels {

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

}  // namespace fft::kernels
