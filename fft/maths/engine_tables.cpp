/*
 * Builds the twiddle tables of the two engines. Each public function makes the base WC and WS
 * first and, only for EngineChoice::fast, adds copies regrouped by stage, pass or block, so that
 * values used together lie side by side. The two-buffer copies form a chain from twiddles to stage
 * tables to pass tables, while the in-place copies come straight from the bit-reversed twiddles.
 */
#include "engine_tables.hpp"

#include "bit_reverse.hpp"
#include "two_buffer_passes.hpp"

namespace fft {
namespace {

// The two-buffer engine reads natural-order tables, the in-place engine
// bit-reversed ones: each gets the copies it reads.
void make_stage_tables(TwoBufferTables& tables) {
  const int N = tables.twiddles.size.N();
  const int Q = tables.twiddles.size.Q();
  const std::vector<float>& WC = tables.twiddles.WC;
  const std::vector<float>& WS = tables.twiddles.WS;
  tables.stage_WC.reserve(static_cast<std::size_t>(2 * Q - 2));
  tables.stage_WS.reserve(static_cast<std::size_t>(2 * Q - 2));
  for (int M = 0; M <= N - 1; ++M) {
    const int G = 1 << M;
    const int R = 1 << (N - M - 1);
    // Stage M takes 2G twiddles at stride R. For N = 3 the stages read entries 0, 4, then 0, 2, 4,
    // 6, then 0 to 7, 14 = 2Q − 2 in all.
    for (int k = 0; k <= 2 * G - 1; ++k) {
      tables.stage_WC.push_back(WC[static_cast<std::size_t>(k * R)]);
      tables.stage_WS.push_back(WS[static_cast<std::size_t>(k * R)]);
    }
  }
  for (float ws : tables.stage_WS) tables.stage_minus_WS.push_back(-ws);
}

void make_pass_tables(TwoBufferTables& tables) {
  const int N = tables.twiddles.size.N();
  const TwoBufferPasses passes = two_buffer_later_passes(N);
  tables.pass_WCS.reserve(static_cast<std::size_t>(two_buffer_pass_tables_size(N)));
  int M = two_buffer_first_stages;
  for (int p = 0; p < passes.count; ++p) {
    const int k = passes.stages[p];
    const int G = 1 << M;
    for (int I0 = 0; I0 < G; I0 += 16)
      for (int d = 0; d < k; ++d)
        for (int u = 0; u < (1 << d); ++u)
          for (int e = 0; e <= 1; ++e) {
            // Stage M + d's table starts at 2^(M+d+1) − 2.
            const std::size_t from = static_cast<std::size_t>((2 << (M + d)) - 2 + e * (G << d) + u * G + I0);
            // For M = 4, d = 1, u = 1, e = 1 and I0 = 0, from is 62 + 32 + 16 = 110. G must be at
            // least 16, or a block would run past the entries of its own u.
            for (int l = 0; l < 16; ++l) tables.pass_WCS.push_back(tables.stage_WC[from + static_cast<std::size_t>(l)]);
            for (int l = 0; l < 16; ++l) tables.pass_WCS.push_back(tables.stage_WS[from + static_cast<std::size_t>(l)]);
          }
    M += k;
  }
}

void make_last_stage_tables(InPlaceTables& tables) {
  const int N = tables.twiddles.size.N();
  const int Q = tables.twiddles.size.Q();
  const std::vector<float>& WC = tables.twiddles.WC;
  const std::vector<float>& WS = tables.twiddles.WS;
  if (N >= 8 && N <= in_place_tile_tables_most_N) {
    const int tiles = Q >> 8;
    // Stages d = 0 to 3 have 1 + 2 + 4 + 8 = 15 values of sb, doubled by e: 30 rows of 16 per
    // tile.
    tables.tile_WC.resize(static_cast<std::size_t>(30 * 16 * tiles));
    tables.tile_WS.resize(tables.tile_WC.size());
    std::size_t to = 0;
    for (int m = 0; m < tiles; ++m)
      for (int d = 0; d < 4; ++d)
        for (int sb = 0; sb < (1 << d); ++sb)
          for (int e = 0; e <= 1; ++e)
            for (unsigned c = 0; c < 16; ++c, ++to) {
              // For N = 9 there are 2 tiles: c = 1 and m = 1 give b = 8 × 2 + 1 = 17, and d = 1,
              // sb = 1, e = 0 then read entry 70.
              const int b = static_cast<int>(reversed_index(c, 4)) * tiles + m;
              const auto from = static_cast<std::size_t>(2 * ((b << d) + sb) + e);
              tables.tile_WC[to] = WC[from];
              tables.tile_WS[to] = WS[from];
            }
  }
  if (N >= 4) {
    const int blocks = Q / 16;
    // Groups are smaller than 16 only below N = 8. Both counts are powers of two, so the groups
    // fill the blocks exactly.
    const int g = blocks < 16 ? blocks : 16;
    tables.last_WC.resize(static_cast<std::size_t>(30 * blocks));
    tables.last_WS.resize(tables.last_WC.size());
    std::size_t to = 0;
    for (int group_first = 0; group_first < blocks; group_first += g)
      for (int d = 0; d < 4; ++d)
        for (int sb = 0; sb < (1 << d); ++sb)
          for (int e = 0; e <= 1; ++e)
            for (int b = group_first; b < group_first + g; ++b, ++to) {
              const auto from = static_cast<std::size_t>(2 * ((b << d) + sb) + e);
              tables.last_WC[to] = WC[from];
              tables.last_WS[to] = WS[from];
            }
  }
}

}  // namespace

InPlaceTables make_in_place_tables(TransformSize size, CleanUp clean_up, EngineChoice engine) {
  InPlaceTables tables{make_twiddles(size, clean_up, TwiddleOrder::bit_reversed), engine, {}, {}, {}, {}};
  if (engine == EngineChoice::fast) make_last_stage_tables(tables);
  return tables;
}

TwoBufferTables make_two_buffer_tables(TransformSize size, CleanUp clean_up, EngineChoice engine) {
  TwoBufferTables tables{make_twiddles(size, clean_up, TwiddleOrder::natural), engine, {}, {}, {}, {}};
  if (engine == EngineChoice::fast) {
    // The stage tables must come first, as the pass tables are copied out of them.
    make_stage_tables(tables);
    make_pass_tables(tables);
  }
  return tables;
}

}  // namespace fft
