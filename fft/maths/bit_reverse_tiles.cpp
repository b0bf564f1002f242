// The bit reversal's tiles moved with vector shuffles, for the code paths
// with wide vectors. Same permutation as bit_reverse_permute's scalar tiles.
#include <cstring>

#include "bit_reverse.hpp"
#include "code_path.hpp"

namespace fft {

// The shuffles are GCC's generic vector ones. Clang, which builds the suite
// only for the thread sanitizer and the fuzzer, has no such shuffle with a
// mask chosen at run time: there every path takes the scalar tiles, the same
// permutation.
#if defined(__x86_64__) && !defined(__clang__)
#define LAB_VECTOR_TILES 1
#endif

#if LAB_VECTOR_TILES
namespace {

typedef float Row __attribute__((vector_size(64)));
typedef int Lanes __attribute__((vector_size(64)));

constexpr int tile_bits = 4;
constexpr unsigned tile = 1u << tile_bits;

// Lane l takes lane rev(l) (reversed over four bits).
constexpr Lanes reversed_lanes = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
constexpr unsigned reversed_row[tile] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

// The round of the transpose that swaps the off-diagonal blocks of 2^j:
// rows i and i + 2^j (bit j of i clear) exchange their lanes with bit j set
// in row i for those 2^j lower in row i + 2^j.
constexpr Lanes keep_low[4] = {
    {0, 16, 2, 18, 4, 20, 6, 22, 8, 24, 10, 26, 12, 28, 14, 30},
    {0, 1, 16, 17, 4, 5, 20, 21, 8, 9, 24, 25, 12, 13, 28, 29},
    {0, 1, 2, 3, 16, 17, 18, 19, 8, 9, 10, 11, 24, 25, 26, 27},
    {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23},
};
constexpr Lanes keep_high[4] = {
    {1, 17, 3, 19, 5, 21, 7, 23, 9, 25, 11, 27, 13, 29, 15, 31},
    {2, 3, 18, 19, 6, 7, 22, 23, 10, 11, 26, 27, 14, 15, 30, 31},
    {4, 5, 6, 7, 20, 21, 22, 23, 12, 13, 14, 15, 28, 29, 30, 31},
    {8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31},
};

#define LAB_INLINE [[gnu::always_inline]] inline

// rows[h] = entry (h, middle, ·) with its lanes in reversed order, taken
// from the rows in reversed order, then transposed: afterwards rows[h][l]
// is entry (rev l, middle, rev h), what entry (h, m', l) must receive.
LAB_INLINE void load_reversed_transposed(const float* v, unsigned row_stride, unsigned middle, Row (&rows)[tile]) {
  for (unsigned r = 0; r < tile; ++r) {
    Row loaded;
    std::memcpy(&loaded, v + reversed_row[r] * row_stride + (middle << tile_bits), sizeof loaded);
    rows[r] = __builtin_shuffle(loaded, reversed_lanes);
  }
  for (int j = 0; j < 4; ++j)
    for (unsigned i = 0; i < tile; ++i)
      if ((i & (1u << j)) == 0) {
        const Row a = rows[i];
        const Row b = rows[i + (1u << j)];
        rows[i] = __builtin_shuffle(a, b, keep_low[j]);
        rows[i + (1u << j)] = __builtin_shuffle(a, b, keep_high[j]);
      }
}

LAB_INLINE void store(float* v, unsigned row_stride, unsigned middle, const Row (&rows)[tile]) {
  for (unsigned h = 0; h < tile; ++h) std::memcpy(v + h * row_stride + (middle << tile_bits), &rows[h], sizeof rows[h]);
}

LAB_INLINE void permute_by_tiles(float* v, int N) {
  const int middle_bits = N - 2 * tile_bits;
  const unsigned row_stride = 1u << (N - tile_bits);
  Row from_m[tile];
  Row from_r[tile];
  for (unsigned m = 0; m < (1u << middle_bits); ++m) {
    const unsigned m_reversed = middle_bits == 0 ? 0u : reversed_index(m, middle_bits);
    if (m_reversed < m) continue;
    load_reversed_transposed(v, row_stride, m, from_m);
    if (m_reversed == m) {
      store(v, row_stride, m, from_m);
    } else {
      load_reversed_transposed(v, row_stride, m_reversed, from_r);
      store(v, row_stride, m_reversed, from_m);
      store(v, row_stride, m, from_r);
    }
  }
}

[[gnu::target("avx512f,avx512dq,avx512bw,avx512vl,prefer-vector-width=512")]] void tiles_avx512(float* v, int N) {
  permute_by_tiles(v, N);
}
[[gnu::target("avx2")]] void tiles_avx2(float* v, int N) { permute_by_tiles(v, N); }

}  // namespace
#endif

bool bit_reverse_by_vector_tiles(std::span<float> row, int N) {
#if LAB_VECTOR_TILES
  if (N < 2 * tile_bits) return false;
  switch (active_code_path()) {
    case CodePath::avx512:
      tiles_avx512(row.data(), N);
      return true;
    case CodePath::avx2:
      tiles_avx2(row.data(), N);
      return true;
    default:
      return false;
  }
#else
  (void)row;
  (void)N;
  return false;
#endif
}

}  // namespace fft
