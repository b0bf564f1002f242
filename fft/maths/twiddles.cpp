#include "twiddles.hpp"

#include <bit>
#include <cmath>

#include "bit_reverse.hpp"
#include "numbers/elementary.hpp"
#include "two_buffer_plan.hpp"

namespace fft {
namespace {

void make_stage_tables(Twiddles& tables);
void make_pass_tables(Twiddles& tables);
void make_last_stage_tables(Twiddles& tables);

}  // namespace

Twiddles make_twiddles(int Q, CleanUp clean_up, TwiddleOrder order) {
  Twiddles tables;
  tables.Q = Q;
  tables.N = std::countr_zero(static_cast<unsigned>(Q));
  // Held in variables so that every step rounds to single precision.
  const float two_pi = 2.0f * PI;
  tables.K1 = two_pi / static_cast<float>(Q);
  tables.WC.resize(static_cast<std::size_t>(Q) + 1);
  tables.WS.resize(static_cast<std::size_t>(Q) + 1);
  for (int i = 0; i <= Q; ++i) {
    const float angle = tables.K1 * static_cast<float>(i);
    float wc, ws;
    numbers::cosine_and_sine(angle, wc, ws);
    if (clean_up == CleanUp::yes) {
      if (std::fabs(wc) < twiddle_residue) wc = 0.0f;
      if (std::fabs(ws) < twiddle_residue) ws = 0.0f;
    }
    tables.WC[static_cast<std::size_t>(i)] = wc;
    tables.WS[static_cast<std::size_t>(i)] = ws;
  }
  if (order == TwiddleOrder::bit_reversed) {
    bit_reverse_permute(tables.WC, tables.N);
    bit_reverse_permute(tables.WS, tables.N);
  }
  if (order == TwiddleOrder::natural) {
    make_stage_tables(tables);
    make_pass_tables(tables);
  }
  if (order == TwiddleOrder::bit_reversed) make_last_stage_tables(tables);
  return tables;
}

namespace {

// The two-buffer engine reads natural-order tables, the in-place engine
// bit-reversed ones: each gets the copies it reads.
void make_stage_tables(Twiddles& tables) {
  const int Q = tables.Q;
  tables.stage_WC.reserve(static_cast<std::size_t>(2 * Q - 2));
  tables.stage_WS.reserve(static_cast<std::size_t>(2 * Q - 2));
  for (int M = 0; M <= tables.N - 1; ++M) {
    const int G = 1 << M;
    const int R = 1 << (tables.N - M - 1);
    for (int k = 0; k <= 2 * G - 1; ++k) {
      tables.stage_WC.push_back(tables.WC[static_cast<std::size_t>(k * R)]);
      tables.stage_WS.push_back(tables.WS[static_cast<std::size_t>(k * R)]);
    }
  }
  for (float ws : tables.stage_WS) tables.stage_minus_WS.push_back(-ws);
}

void make_pass_tables(Twiddles& tables) {
  const TwoBufferPasses passes = two_buffer_later_passes(tables.N);
  tables.pass_WCS.reserve(static_cast<std::size_t>(two_buffer_pass_tables_size(tables.N)));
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
            for (int l = 0; l < 16; ++l) tables.pass_WCS.push_back(tables.stage_WC[from + static_cast<std::size_t>(l)]);
            for (int l = 0; l < 16; ++l) tables.pass_WCS.push_back(tables.stage_WS[from + static_cast<std::size_t>(l)]);
          }
    M += k;
  }
}

void make_last_stage_tables(Twiddles& tables) {
  const int Q = tables.Q;
  if (tables.N >= 8 && tables.N <= tile_tables_most_N) {
    const int tiles = Q >> 8;
    tables.tile_WC.resize(static_cast<std::size_t>(30 * 16 * tiles));
    tables.tile_WS.resize(tables.tile_WC.size());
    std::size_t to = 0;
    for (int m = 0; m < tiles; ++m)
      for (int d = 0; d < 4; ++d)
        for (int sb = 0; sb < (1 << d); ++sb)
          for (int e = 0; e <= 1; ++e)
            for (unsigned c = 0; c < 16; ++c, ++to) {
              const int b = static_cast<int>(reversed_index(c, 4)) * tiles + m;
              const auto from = static_cast<std::size_t>(2 * ((b << d) + sb) + e);
              tables.tile_WC[to] = tables.WC[from];
              tables.tile_WS[to] = tables.WS[from];
            }
  }
  if (tables.N >= 4) {
    const int blocks = Q / 16;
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
              tables.last_WC[to] = tables.WC[from];
              tables.last_WS[to] = tables.WS[from];
            }
  }
}

}  // namespace
}  // namespace fft
