#include "bit_reverse.hpp"

#include <cstdint>
#include <utility>

namespace fft {
namespace {

// Tiles of 2^tile_bits by 2^tile_bits entries: 16 floats are one cache line.
constexpr int tile_bits = 4;
constexpr unsigned tile = 1u << tile_bits;

}  // namespace

unsigned reversed_index(unsigned i, int N) {
  // Reverse all 32 bits by swapping ever smaller halves, then drop the
  // 32 − N bits that were zero above bit N − 1. Same result as testing
  // each of the N bits in turn, in a few operations.
  std::uint32_t v = i;
  v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
  v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
  v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
  v = ((v >> 8) & 0x00FF00FFu) | ((v & 0x00FF00FFu) << 8);
  v = (v >> 16) | (v << 16);
  return N == 0 ? 0u : static_cast<unsigned>(v >> (32 - N));
}

// The same exchanges as one pass over I = 1 … Q − 1, in an order that keeps
// to the cache. An index is split into its top, middle and bottom bits,
// i = (h, m, l) with h and l of tile_bits bits; its reverse is
// (rev l, rev m, rev h). For each middle m and its reverse m', the entries
// (h, m, ·) are a few cache lines and so are (·, m', ·): the tile of pairs
// between them is exchanged while both are in the cache. Each pair is met
// once: from the smaller of m and m', and when m = m' from the smaller index.
void bit_reverse_permute(std::span<float> row, int N) {
  float* v = row.data();
  if (N < 2 * tile_bits + 1) {
    const unsigned Q = 1u << N;
    for (unsigned I = 1; I < Q; ++I) {
      const unsigned J = reversed_index(I, N);
      if (J > I) std::swap(v[I], v[J]);
    }
    return;
  }
  const int middle_bits = N - 2 * tile_bits;
  const unsigned high_shift = static_cast<unsigned>(N - tile_bits);
  unsigned reversed_low[tile];
  for (unsigned l = 0; l < tile; ++l) reversed_low[l] = reversed_index(l, tile_bits);
  for (unsigned m = 0; m < (1u << middle_bits); ++m) {
    const unsigned m_reversed = reversed_index(m, middle_bits);
    if (m_reversed < m) continue;
    for (unsigned h = 0; h < tile; ++h) {
      const unsigned from = (h << high_shift) | (m << tile_bits);
      const unsigned to_low = (m_reversed << tile_bits) | reversed_low[h];
      for (unsigned l = 0; l < tile; ++l) {
        const unsigned i = from | l;
        const unsigned j = (reversed_low[l] << high_shift) | to_low;
        if (m_reversed != m || j > i) std::swap(v[i], v[j]);
      }
    }
  }
}

}  // namespace fft
