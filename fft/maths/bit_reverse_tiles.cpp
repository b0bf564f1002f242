// The bit reversal's tiles moved with vector shuffles, for the code paths
// with wide vectors. Same permutation as bit_reverse_permute's scalar tiles.
#include <cstring>

#include "bit_reverse.hpp"
#include "code_path.hpp"
#include "tile_transpose.hpp"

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

using tiles::Row;
typedef int Lanes __attribute__((vector_size(64)));

constexpr int tile_bits = 4;
constexpr unsigned tile = 1u << tile_bits;

// Lane l takes lane rev(l) (reversed over four bits).
constexpr Lanes reversed_lanes = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
constexpr unsigned reversed_row[tile] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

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
  tiles::transpose(rows);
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
