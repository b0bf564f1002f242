#pragma once
// The twiddle tables of the run-time-size FFT: WC(i) = cos(K1 × i) and
// WS(i) = sin(K1 × i) for i = 0 … Q, in single precision.

#include <vector>

#include "cache_line_allocator.hpp"

namespace fft {

// π as the programs hold it: the single-precision value.
inline constexpr float PI = 3.1415927f;

// Twiddles below this size are rounding residues of an exact 0.
inline constexpr float twiddle_residue = 0.0000005f;

enum class CleanUp { no, yes };
enum class TwiddleOrder { natural, bit_reversed };

// The largest N with tile tables: the in-place engine uses them on no code
// path beyond it (see in_place_kernels.hpp).
inline constexpr int tile_tables_most_N = 11;

struct Twiddles {
  int N = 0;
  int Q = 0;
  float K1 = 0.0f;        // the angle step 2 × PI / Q
  std::vector<float> WC;  // entries 0 … Q; entry Q is never used by a transform
  std::vector<float> WS;
  // Natural order only: the entries in the order the two-buffer engine
  // reads them. For stage M, entries WC(k × R) for k = 0 … 2G − 1
  // (G = 2^M, R = Q/(2G)), starting at position 2G − 2. Copies made once,
  // outside the timed run.
  std::vector<float> stage_WC;
  std::vector<float> stage_WS;
  std::vector<float> stage_minus_WS;  // −stage_WS, for the inverse run
  // Natural order only, N above 4: the same entries again in the order the
  // two-buffer engine's later passes read them (two_buffer_plan.hpp), so
  // that each pass reads its twiddles as one stream. For a pass of k stages
  // from stage M (G = 2^M), for each run of 16 values of I from I0, for
  // each stage d < k of the pass and u < 2^d, the entries u × G + I and
  // 2^d × G + u × G + I of stage M + d's table: of each, 16 cosines (I0 …
  // I0 + 15) then 16 sines. The passes one after another; the sines as
  // they are (the inverse run negates them as it reads them).
  std::vector<float, CacheLineAllocator<float>> pass_WCS;
  // Bit-reversed order only, N at least 4: for the in-place engine's last
  // four stages, by groups of g = 16 blocks of 16 points (g = Q/16 for N
  // below 8): for each group, for each slot s = 2^d − 1 + sb (d < 4,
  // sb < 2^d) and e = 0, 1, the entries 2((b << d) + sb) + e for the g
  // blocks b of the group, one run of g after another.
  std::vector<float> last_WC;
  std::vector<float> last_WS;
  // Bit-reversed order only, N from 8 to tile_tables_most_N: the same
  // entries for the last four stages done together with the permutation, by
  // tiles of 16 blocks.
  // Tile m (m < 2^(N−8)) holds 30 runs of 16, for each slot s and e as
  // above, of entry 2((b << d) + sb) + e for the blocks
  // b = rev4(c) × 2^(N−8) + m, c = 0 … 15 (rev4 reverses four bits).
  std::vector<float> tile_WC;
  std::vector<float> tile_WS;
};

// The tables for Q = 2^N points (N at least 1). With clean-up every entry
// whose absolute value is below twiddle_residue becomes exactly 0; in
// bit-reversed order entries 1 … Q − 1 are then permuted as the data are;
// the stage tables are taken from the entries as they then stand.
Twiddles make_twiddles(int Q, CleanUp clean_up, TwiddleOrder order);

}  // namespace fft
