#pragma once
// The in-place engine's stages in a faster order: passes of several stages
// in registers, the array worked through depth first in cache-sized
// blocks, the last four stages with their twiddles in lane order. Inline
// templates compiled once per code path (fast_engines.cpp); private to
// fft_maths.

#include "bit_reverse.hpp"
#include "butterfly_kernels.hpp"
#include "tile_transpose.hpp"

namespace fft::kernels {

// One run of the in-place engine: the plan's tables (InPlaceTables) and the
// sign of this run's twiddle sines.
struct InPlaceRun {
  const float* WC;       // the bit-reversed twiddles
  const float* WS;
  const float* last_WC;  // the last four stages' lane tables, or null
  const float* last_WS;
  const float* tile_WC;  // the tile tables, or null
  const float* tile_WS;
  float fsign;
  int N;
};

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
// InPlaceTables::last_WC/last_WS, by groups of g = 16 blocks (all the blocks if
// there are fewer): for each group, for slot 2^d − 1 + sb (stage d of the
// four, sub-block sb) and entry e (0 or 1), the table entry
// 2((b << d) + sb) + e of each block b of the group, one after the other.
// The vector loop over a group's blocks reads them in one piece, and the
// whole pass reads each table as one stream.
template <bool halve>
LAB_INLINE void in_place_last_four(float* __restrict re, float* __restrict im, const float* __restrict lc,
                                   const float* __restrict ls, float fsign, int first, int length, int Q) {
  const int all_blocks = Q >> 4;
  const int g = all_blocks < 16 ? all_blocks : 16;
  for (int at = first; at < first + length; at += 16 * g) {
    const int group_first = at >> 4;
    const int group_tables = 30 * group_first;  // 30 runs of g for each earlier group of g
    in_place_blocks<halve, 4>(re, im, lc + group_tables, ls + group_tables, fsign, at, 16 * g, g,
                              [g, group_first](int b, int d, int sb) {
                                const int slot = (1 << d) - 1 + sb;
                                return (2 * slot) * g + (b - group_first);
                              });
  }
}

inline constexpr int in_place_last_stages = 4;
// Stages per pass before those: more gave no gain.
inline constexpr int in_place_most_stages = 3;

// Stages from_M … to_M − 1 on the points [first, first + length), a whole
// number of stage-from_M blocks: passes of up to three stages while a
// pass's values lie at least 16 points apart, then the last stages. The
// stages before the last are shared out evenly among the fewest passes
// that can take them (ten as 3, 3, 2, 2 rather than 3, 3, 3, 1): a pass of
// one stage costs nearly what a pass of three does.
template <bool halve>
LAB_INLINE void in_place_stages(float* re, float* im, const InPlaceRun& run, int first, int length, int from_M,
                                int to_M) {
  const float* WC = run.WC;
  const float* WS = run.WS;
  const float fsign = run.fsign;
  const int N = run.N;
  int M = from_M;
  while (M < to_M) {
    const int log_G = N - M;
    int k = log_G - in_place_last_stages;
    if (k > to_M - M) k = to_M - M;
    if (k >= 1) {
      const int passes = (k + in_place_most_stages - 1) / in_place_most_stages;
      k = (k + passes - 1) / passes;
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
        if (run.last_WC != nullptr)
          in_place_last_four<halve>(re, im, run.last_WC, run.last_WS, fsign, first, length, 1 << N);
        else
          in_place_last_pass<halve, 4>(re, im, WC, WS, fsign, first, length);
    }
    M = N;
  }
}

// ---- The last four stages and the permutation into natural order in one
// pass (N at least 8). An index splits into (h, m, l): h its top four bits,
// l its low four, m the N − 8 bits between; its reverse is (rev l, rev m,
// rev h). The last four stages work on the blocks (h, m, ·) of 16 points.
// Tile m, the 16 blocks (·, m, ·), is read with block rev c as row c and
// transposed, so that value t holds point t of block (rev c, m) in lane c:
// the stages then run across the lanes with the twiddles of
// InPlaceTables::tile_WC/tile_WS, and afterwards value rev r is, lane for lane,
// row r of the place of tile rev m, position (r, rev m, c) receiving point
// (rev c, m, rev r). Tiles m and rev m are both read before either is
// written, so the pass works in place.

inline constexpr int reversed_four_bits[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

// Tile m after the last four stages; tc and ts are its twiddles.
template <bool halve>
LAB_INLINE void in_place_tile(const float* __restrict re, const float* __restrict im, const float* __restrict tc,
                              const float* __restrict ts, float fsign, int stride, int m, tiles::Row (&x)[16],
                              tiles::Row (&y)[16]) {
#pragma GCC unroll 16
  for (int c = 0; c < 16; ++c) {
    const int at = reversed_four_bits[c] * stride + 16 * m;
    load<16>(x[c], re + at);
    load<16>(y[c], im + at);
  }
  tiles::transpose(x);
  tiles::transpose(y);
#pragma GCC unroll 4
  for (int d = 0; d < 4; ++d) {
    const int sub = 16 >> d;
#pragma GCC unroll 8
    for (int sb = 0; sb < (1 << d); ++sb) {
      // Entries 0 and 1 of slot 2^d − 1 + sb, 16 lanes each.
      const int at = 2 * ((1 << d) - 1 + sb) * 16;
      lanes<16> wc0, ws0, wc1, ws1;
      load<16>(wc0, tc + at);
      load<16>(ws0, ts + at);
      load<16>(wc1, tc + at + 16);
      load<16>(ws1, ts + at + 16);
      ws0 = ws0 * fsign;
      ws1 = ws1 * fsign;
#pragma GCC unroll 8
      for (int t = sb * sub; t < sb * sub + sub / 2; ++t) {
        const lanes<16> a = x[t], b = y[t], c = x[t + sub / 2], dd = y[t + sub / 2];
        combine<halve, lanes<16>>(a, b, c, dd, wc0, ws0, x[t], y[t]);
        combine<halve, lanes<16>>(a, b, c, dd, wc1, ws1, x[t + sub / 2], y[t + sub / 2]);
      }
    }
  }
}

// Tile m's results into the place of tile `to`.
LAB_INLINE void store_tile(float* re, float* im, int stride, int to, const tiles::Row (&x)[16],
                           const tiles::Row (&y)[16]) {
#pragma GCC unroll 16
  for (int r = 0; r < 16; ++r) {
    const int at = r * stride + 16 * to;
    store<16>(re + at, x[reversed_four_bits[r]]);
    store<16>(im + at, y[reversed_four_bits[r]]);
  }
}

inline constexpr int tile_twiddles = 2 * 15 * 16;  // per tile, in each table

template <bool halve>
LAB_INLINE void in_place_last_four_in_order(float* re, float* im, const float* tile_WC, const float* tile_WS,
                                            float fsign, int N) {
  const int middle_bits = N - 8;
  const int stride = 1 << (N - 4);
  for (int m = 0; m < (1 << middle_bits); ++m) {
    const int m_reversed = static_cast<int>(reversed_index(static_cast<unsigned>(m), middle_bits));
    if (m_reversed < m) continue;
    tiles::Row x[16], y[16];
    in_place_tile<halve>(re, im, tile_WC + m * tile_twiddles, tile_WS + m * tile_twiddles, fsign, stride, m, x, y);
    if (m_reversed == m) {
      store_tile(re, im, stride, m, x, y);
      continue;
    }
    tiles::Row xr[16], yr[16];
    in_place_tile<halve>(re, im, tile_WC + m_reversed * tile_twiddles, tile_WS + m_reversed * tile_twiddles, fsign,
                         stride, m_reversed, xr, yr);
    store_tile(re, im, stride, m_reversed, x, y);
    store_tile(re, im, stride, m, xr, yr);
  }
}

// Points kept in the cache together: blocks of this size go through all
// their remaining stages before the next block is touched.
// 2^15 points are 256 KB of data in the two rows: within the second-level
// cache of most processors of the last decade. Measured against 2^13 and
// 2^14: 10 % faster at N = 20 and 17 (fewer passes over the whole rows),
// the same or faster at the other sizes; 2^16 and 2^17 were slower.
inline constexpr int in_place_cache_block_log = 15;

// The largest N at which the tiles are faster than the last four stages
// and the permutation apart, with vectors of W floats (measured with the
// tiled permutation: with 16 lanes 6 to 14 % faster up to N = 11, the same
// at 12, 2 to 7 % slower from 13 to 18; with 8 or 4 lanes slower at every
// N, the tile's 32 rows being more than the registers hold). Where the rows
// are large, a tile's 16 rows fall into one set of the first-level cache,
// and the tile's arithmetic no longer hides the misses.
template <int W>
inline constexpr int in_place_tiles_most_N = W >= 16 ? 11 : 0;

// All the stages, on the code path with vectors of W floats; with the tile
// tables (N at least 8, up to in_place_tiles_most_N) the last four come
// with the permutation, and the result is true: the rows are in natural
// order. Otherwise the permutation is still to be done.
template <bool halve, int W>
LAB_INLINE bool in_place_engine(float* re, float* im, const InPlaceRun& run) {
  const int N = run.N;
  const int Q = 1 << N;
  const bool in_order = run.tile_WC != nullptr && N >= 8 && N <= in_place_tiles_most_N<W>;
  const int to_M = in_order ? N - 4 : N;
  // The first stages, while the blocks are larger than the cache block,
  // over the whole row; then each cache block to the end, depth first.
  const int wide_stages = N > in_place_cache_block_log ? N - in_place_cache_block_log : 0;
  in_place_stages<halve>(re, im, run, 0, Q, 0, wide_stages);
  const int block = 1 << (N - wide_stages);
  for (int first = 0; first < Q; first += block) in_place_stages<halve>(re, im, run, first, block, wide_stages, to_M);
  if (in_order) in_place_last_four_in_order<halve>(re, im, run.tile_WC, run.tile_WS, run.fsign, N);
  return in_order;
}

}  // namespace fft::kernels
