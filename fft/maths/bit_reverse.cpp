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

// The same permutation as exchanging entries I and reversed_index(I) for
// I = 1 … Q − 1 (each entry ends at the reverse of its index), worked in an
// order that keeps to the cache. An index is split into its top, middle
// and bottom bits, i = (h, m, l) with h and l of tile_bits bits; its
// reverse is (rev l, rev m, rev h). For a middle m and its reverse m', the
// entries (·, m, ·) are 2^tile_bits short rows, far apart, and so are
// (·, m', ·): both tiles are copied out row by row, and each is written
// back into the other's place transposed with its rows and columns
// reversed. Reading and writing whole rows keeps the cost at one pass over
// the data even where the rows all fall into the same cache set.
void bit_reverse_permute(std::span<float> row, int N) {
  if (bit_reverse_by_vector_tiles(row, N)) return;
  float* v = row.data();
  if (N < 2 * tile_bits) {
    const unsigned Q = 1u << N;
    for (unsigned I = 1; I < Q; ++I) {
      const unsigned J = reversed_index(I, N);
      if (J > I) std::swap(v[I], v[J]);
    }
    return;
  }
  const int middle_bits = N - 2 * tile_bits;
  const unsigned row_stride = 1u << (N - tile_bits);
  unsigned reversed_low[tile];
  for (unsigned l = 0; l < tile; ++l) reversed_low[l] = reversed_index(l, tile_bits);
  float tile_m[tile][tile];
  float tile_r[tile][tile];
  const auto copy_out = [&](float (&to)[tile][tile], unsigned middle) {
    for (unsigned h = 0; h < tile; ++h)
      for (unsigned l = 0; l < tile; ++l) to[h][l] = v[h * row_stride + (middle << tile_bits) + l];
  };
  // Entry (h, middle, l) receives entry (rev l, rev middle, rev h).
  const auto write_back = [&](const float (&from)[tile][tile], unsigned middle) {
    for (unsigned h = 0; h < tile; ++h)
      for (unsigned l = 0; l < tile; ++l)
        v[h * row_stride + (middle << tile_bits) + l] = from[reversed_low[l]][reversed_low[h]];
  };
  for (unsigned m = 0; m < (1u << middle_bits); ++m) {
    const unsigned m_reversed = middle_bits == 0 ? 0u : reversed_index(m, middle_bits);
    if (m_reversed < m) continue;
    copy_out(tile_m, m);
    if (m_reversed == m) {
      write_back(tile_m, m);
    } else {
      copy_out(tile_r, m_reversed);
      write_back(tile_r, m);
      write_back(tile_m, m_reversed);
    }
  }
}

}  // namespace fft
