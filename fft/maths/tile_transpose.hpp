#pragma once
// A 16 × 16 tile of floats held as 16 rows of 16 lanes, transposed in
// registers: afterwards rows[i][j] is what rows[j][i] was. Only values move;
// nothing is computed. Inline, so that each code path compiles it with its
// own instruction set. Private to fft_maths.

#include <cstddef>
#include <utility>

namespace fft::tiles {

// A square of W × W floats held as W rows of W lanes (any vector type V of
// W floats), transposed by exchanging, for each bit h of the index, rows r
// and r + h's lanes where bit h of the row and of the lane differ. The
// shuffles have constant lanes (W and above are the second row's), which
// both compilers take.
template <int W, int h, class V, std::size_t... l>
[[gnu::always_inline]] inline void exchange_bit(V& low, V& high, std::index_sequence<l...>) {
  const V new_low = __builtin_shufflevector(low, high, ((l & h) == 0 ? int(l) : int(W + l - h))...);
  high = __builtin_shufflevector(low, high, ((l & h) == 0 ? int(l + h) : int(W + l))...);
  low = new_low;
}

template <int W, int h, class V>
[[gnu::always_inline]] inline void exchange_rows(V* rows) {
#pragma GCC unroll 16
  for (int r = 0; r < W; ++r)
    if ((r & h) == 0) exchange_bit<W, h>(rows[r], rows[r + h], std::make_index_sequence<W>{});
}

template <int W, class V>
[[gnu::always_inline]] inline void transpose_square(V* rows) {
  exchange_rows<W, 1>(rows);
  exchange_rows<W, 2>(rows);
  if constexpr (W >= 8) exchange_rows<W, 4>(rows);
  if constexpr (W >= 16) exchange_rows<W, 8>(rows);
}

typedef float Row __attribute__((vector_size(64)));

[[gnu::always_inline]] inline void transpose(Row (&rows)[16]) { transpose_square<16>(rows); }

// The same tile with each row as two halves of 8 lanes, for the code paths
// with 8-lane vectors: the four 8 × 8 blocks are each transposed, and the
// two off the diagonal change places.
typedef float Half __attribute__((vector_size(32)));

// Row i of the tile is low[i] (lanes 0 … 7) and high[i] (lanes 8 … 15).
[[gnu::always_inline]] inline void transpose(Half (&low)[16], Half (&high)[16]) {
  transpose_square<8>(low);
  transpose_square<8>(high);
  transpose_square<8>(low + 8);
  transpose_square<8>(high + 8);
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i) {
    const Half t = low[8 + i];
    low[8 + i] = high[i];
    high[i] = t;
  }
}

// And with each row as four quarters of 4 lanes, for the code paths with
// 4-lane vectors: the sixteen 4 × 4 blocks each transposed, and each block
// off the diagonal changing places with its mirror.
typedef float Quarter __attribute__((vector_size(16)));

// Row i of the tile is rows[i][0 … 3], lanes 4k … 4k + 3 in rows[i][k].
[[gnu::always_inline]] inline void transpose(Quarter (&rows)[16][4]) {
#pragma GCC unroll 4
  for (int I = 0; I < 4; ++I)
#pragma GCC unroll 4
    for (int J = 0; J < 4; ++J) {
      Quarter block[4] = {rows[4 * I][J], rows[4 * I + 1][J], rows[4 * I + 2][J], rows[4 * I + 3][J]};
      transpose_square<4>(block);
#pragma GCC unroll 4
      for (int i = 0; i < 4; ++i) rows[4 * I + i][J] = block[i];
    }
#pragma GCC unroll 4
  for (int I = 0; I < 4; ++I)
#pragma GCC unroll 4
    for (int J = I + 1; J < 4; ++J)
#pragma GCC unroll 4
      for (int i = 0; i < 4; ++i) {
        const Quarter t = rows[4 * I + i][J];
        rows[4 * I + i][J] = rows[4 * J + i][I];
        rows[4 * J + i][I] = t;
      }
}

}  // namespace fft::tiles
