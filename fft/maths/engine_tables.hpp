#pragma once
// What each plan holds: the twiddles, which engine runs, and for the fast
// engines the same twiddles again in the orders their passes read them.
// Private to fft_maths.

#include <vector>

#include "cache_line_allocator.hpp"
#include "fft_plans.hpp"

namespace fft {

struct InPlaceTables {
  Twiddles twiddles;  // bit-reversed
  EngineChoice engine = EngineChoice::fast;
  // Fast engine, N at least 4: for the last four stages, by groups of
  // g = 16 blocks of 16 points (g = Q/16 for N below 8): for each group,
  // for each slot s = 2^d − 1 + sb (d < 4, sb < 2^d) and e = 0, 1, the
  // entries 2((b << d) + sb) + e for the g blocks b of the group, one run
  // of g after another. Empty: the last stages read WC and WS themselves.
  std::vector<float> last_WC;
  std::vector<float> last_WS;
  // Fast engine, N from 8 to in_place_tile_tables_most_N: the same entries
  // for the last four stages done together with the permutation, by tiles
  // of 16 blocks. Tile m (m < 2^(N−8)) holds 30 runs of 16, for each slot s
  // and e as above, of entry 2((b << d) + sb) + e for the blocks
  // b = rev4(c) × 2^(N−8) + m, c = 0 … 15 (rev4 reverses four bits).
  // Empty: the permutation is done apart.
  std::vector<float> tile_WC;
  std::vector<float> tile_WS;
};

// The largest N with tile tables: the in-place engine uses them on no code
// path beyond it (see in_place_kernels.hpp).
inline constexpr int in_place_tile_tables_most_N = 11;

struct TwoBufferTables {
  Twiddles twiddles;  // natural order
  EngineChoice engine = EngineChoice::fast;
  // Fast engine: the entries in the order the first pass reads them. For
  // stage M, entries WC(k × R) for k = 0 … 2G − 1 (G = 2^M, R = Q/(2G)),
  // starting at position 2G − 2.
  std::vector<float> stage_WC;
  std::vector<float> stage_WS;
  std::vector<float> stage_minus_WS;  // −stage_WS, for the inverse run
  // Fast engine, N above 4: the same entries again in the order the later
  // passes read them (two_buffer_passes.hpp), so that each pass reads its
  // twiddles as one stream. For a pass of k stages from stage M (G = 2^M),
  // for each run of 16 values of I from I0, for each stage d < k of the
  // pass and u < 2^d, the entries u × G + I and 2^d × G + u × G + I of stage
  // M + d's table: of each, 16 cosines (I0 … I0 + 15) then 16 sines. The
  // passes one after another; the sines as they are (the inverse run
  // negates them as it reads them).
  std::vector<float, CacheLineAllocator<float>> pass_WCS;
};

InPlaceTables make_in_place_tables(TransformSize size, CleanUp clean_up, EngineChoice engine);
TwoBufferTables make_two_buffer_tables(TransformSize size, CleanUp clean_up, EngineChoice engine);

// The runs of the plans on their tables.
void run_in_place(const InPlaceTables& tables, Direction direction, std::span<float> FC, std::span<float> FS);
void run_two_buffer(const TwoBufferTables& tables, Direction direction, FftRows& FC, FftRows& FS,
                    BufferRows& buffers);

}  // namespace fft
