#include "bit_reverse.hpp"

#include <cstdint>
#include <utility>

namespace fft {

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

void bit_reverse_permute(std::span<float> row, int N) {
  const unsigned Q = 1u << N;
  for (unsigned I = 1; I < Q; ++I) {
    const unsigned J = reversed_index(I, N);
    // Each pair is exchanged once, when it is met at its smaller index.
    if (J > I) std::swap(row[I], row[J]);
  }
}

}  // namespace fft
