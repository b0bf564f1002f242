/*
 * Fills both tables in index order, then permutes them if asked.
 */
#include "twiddles.hpp"

#include <cmath>

#include "bit_reverse.hpp"
#include "numbers/elementary.hpp"

namespace fft {

Twiddles make_twiddles(TransformSize size, CleanUp clean_up, TwiddleOrder order) {
  const int Q = size.Q();
  // Held in variables so that every step rounds to single precision.
  const float two_pi = 2.0f * PI;
  Twiddles tables{size, two_pi / static_cast<float>(Q), {}, {}};
  tables.WC.resize(static_cast<std::size_t>(Q) + 1);
  tables.WS.resize(static_cast<std::size_t>(Q) + 1);
  for (int i = 0; i <= Q; ++i) {
    // Multiplying afresh for each entry keeps rounding errors from accumulating, as repeated
    // adding would.
    const float angle = tables.K1 * static_cast<float>(i);
    float wc, ws;
    numbers::cosine_and_sine(angle, wc, ws);
    if (clean_up == CleanUp::yes) {
      // At Q = 16, entry 4's cosine is about -4.4e-8 because PI slightly exceeds π, so it becomes
      // 0.
      if (std::fabs(wc) < twiddle_residue) wc = 0.0f;
      if (std::fabs(ws) < twiddle_residue) ws = 0.0f;
    }
    tables.WC[static_cast<std::size_t>(i)] = wc;
    tables.WS[static_cast<std::size_t>(i)] = ws;
  }
  if (order == TwiddleOrder::bit_reversed) {
    // N gives the length to permute, since the table holds one entry more; entry Q stays put.
    bit_reverse_permute(tables.WC, size.N());
    bit_reverse_permute(tables.WS, size.N());
  }
  return tables;
}

}  // namespace fft
