// The bit reversal's tiles moved with vector shuffles, rows of 16, 8 or 4
// lanes as the code path has. Same permutation as bit_reverse_permute's
// scalar tiles.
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

constexpr int tile_bits = 4;
constexpr unsigned tile = 1u << tile_bits;

constexpr unsigned reversed_row[tile] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

#define LAB_INLINE [[gnu::always_inline]] inline

// The tile (·, middle, ·) read with row rev c as row c and transposed: row
// l then holds, in lane c, entry (rev c, middle, l). Entry (h, m', l) must
// receive entry (rev l, middle, rev h): row h of tile m' is row rev h, as
// it stands. So the rows only move, and no lane within a row. A row is one
// 16-lane vector (tiles::Row) or four 4-lane quarters (tiles::Quarter[4]).
template <class TileRow>
struct WholeRowTile {
  TileRow rows[tile];

  LAB_INLINE void load(const float* v, unsigned row_stride, unsigned middle) {
    for (unsigned c = 0; c < tile; ++c)
      std::memcpy(&rows[c], v + reversed_row[c] * row_stride + (middle << tile_bits), sizeof rows[c]);
    tiles::transpose(rows);
  }
  LAB_INLINE void store(float* v, unsigned row_stride, unsigned middle) const {
    for (unsigned h = 0; h < tile; ++h)
      std::memcpy(v + h * row_stride + (middle << tile_bits), &rows[reversed_row[h]], sizeof rows[h]);
  }
};
using WideTile = WholeRowTile<tiles::Row>;
using QuarterTile = WholeRowTile<tiles::Quarter[4]>;

// The same with 8-lane halves.
struct HalfTile {
  tiles::Half low[tile];
  tiles::Half high[tile];

  LAB_INLINE void load(const float* v, unsigned row_stride, unsigned middle) {
    for (unsigned c = 0; c < tile; ++c) {
      const float* row = v + reversed_row[c] * row_stride + (middle << tile_bits);
      std::memcpy(&low[c], row, sizeof low[c]);
      std::memcpy(&high[c], row + 8, sizeof high[c]);
    }
    tiles::transpose(low, high);
  }
  LAB_INLINE void store(float* v, unsigned row_stride, unsigned middle) const {
    for (unsigned h = 0; h < tile; ++h) {
      float* row = v + h * row_stride + (middle << tile_bits);
      std::memcpy(row, &low[reversed_row[h]], sizeof low[h]);
      std::memcpy(row + 8, &high[reversed_row[h]], sizeof high[h]);
    }
  }
};

template <class Tile>
LAB_INLINE void permute_by_tiles(float* v, int N) {
  const int middle_bits = N - 2 * tile_bits;
  const unsigned row_stride = 1u << (N - tile_bits);
  Tile from_m;
  Tile from_r;
  for (unsigned m = 0; m < (1u << middle_bits); ++m) {
    const unsigned m_reversed = middle_bits == 0 ? 0u : reversed_index(m, middle_bits);
    if (m_reversed < m) continue;
    from_m.load(v, row_stride, m);
    if (m_reversed == m) {
      from_m.store(v, row_stride, m);
    } else {
      from_r.load(v, row_stride, m_reversed);
      from_m.store(v, row_stride, m_reversed);
      from_r.store(v, row_stride, m);
    }
  }
}

[[gnu::target("avx512f,avx512dq,avx512bw,avx512vl,prefer-vector-width=512")]] void tiles_avx512(float* v, int N) {
  permute_by_tiles<WideTile>(v, N);
}
[[gnu::target("avx2")]] void tiles_avx2(float* v, int N) { permute_by_tiles<HalfTile>(v, N); }
void tiles_sse2(float* v, int N) { permute_by_tiles<QuarterTile>(v, N); }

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
      tiles_sse2(row.data(), N);
      return true;
  }
#else
  (void)row;
  (void)N;
  return false;
#endif
}

}  // namespace fft
