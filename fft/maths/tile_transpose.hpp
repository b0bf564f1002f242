#pragma once
// A 16 × 16 tile of floats held as 16 rows of 16 lanes, transposed in
// registers: afterwards rows[i][j] is what rows[j][i] was. Only values move;
// nothing is computed. Inline, so that each code path compiles it with its
// own instruction set. Private to fft_maths.

namespace fft::tiles {

typedef float Row __attribute__((vector_size(64)));
typedef int RowLanes __attribute__((vector_size(64)));

#if defined(__clang__)
// Clang (used only for the sanitizer and fuzzer builds) has no shuffle with
// masks held in constants of this kind: there the tile moves lane by lane.
[[gnu::always_inline]] inline void transpose(Row (&rows)[16]) {
  Row t[16];
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) t[i][j] = rows[j][i];
  for (int i = 0; i < 16; ++i) rows[i] = t[i];
}
#else
// Round j swaps the off-diagonal blocks of 2^j: rows i and i + 2^j (bit j
// of i clear) exchange row i's lanes with bit j set for the lanes 2^j lower
// in row i + 2^j.
inline constexpr RowLanes keep_low[4] = {
    {0, 16, 2, 18, 4, 20, 6, 22, 8, 24, 10, 26, 12, 28, 14, 30},
    {0, 1, 16, 17, 4, 5, 20, 21, 8, 9, 24, 25, 12, 13, 28, 29},
    {0, 1, 2, 3, 16, 17, 18, 19, 8, 9, 10, 11, 24, 25, 26, 27},
    {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23},
};
inline constexpr RowLanes keep_high[4] = {
    {1, 17, 3, 19, 5, 21, 7, 23, 9, 25, 11, 27, 13, 29, 15, 31},
    {2, 3, 18, 19, 6, 7, 22, 23, 10, 11, 26, 27, 14, 15, 30, 31},
    {4, 5, 6, 7, 20, 21, 22, 23, 12, 13, 14, 15, 28, 29, 30, 31},
    {8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31},
};

[[gnu::always_inline]] inline void transpose(Row (&rows)[16]) {
#pragma GCC unroll 4
  for (int j = 0; j < 4; ++j)
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i)
      if ((i & (1 << j)) == 0) {
        const Row a = rows[i];
        const Row b = rows[i + (1 << j)];
        rows[i] = __builtin_shuffle(a, b, keep_low[j]);
        rows[i + (1 << j)] = __builtin_shuffle(a, b, keep_high[j]);
      }
}

// The same tile with each row as two halves of 8 lanes, for the code paths
// with 8-lane vectors: the four 8 × 8 blocks are each transposed, and the
// two off the diagonal change places.
typedef float Half __attribute__((vector_size(32)));
typedef int HalfLanes __attribute__((vector_size(32)));

inline constexpr HalfLanes half_keep_low[3] = {
    {0, 8, 2, 10, 4, 12, 6, 14},
    {0, 1, 8, 9, 4, 5, 12, 13},
    {0, 1, 2, 3, 8, 9, 10, 11},
};
inline constexpr HalfLanes half_keep_high[3] = {
    {1, 9, 3, 11, 5, 13, 7, 15},
    {2, 3, 10, 11, 6, 7, 14, 15},
    {4, 5, 6, 7, 12, 13, 14, 15},
};

// Rows r[0] … r[7] of one 8 × 8 block.
[[gnu::always_inline]] inline void transpose_block(Half* r) {
#pragma GCC unroll 3
  for (int j = 0; j < 3; ++j)
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i)
      if ((i & (1 << j)) == 0) {
        const Half a = r[i];
        const Half b = r[i + (1 << j)];
        r[i] = __builtin_shuffle(a, b, half_keep_low[j]);
        r[i + (1 << j)] = __builtin_shuffle(a, b, half_keep_high[j]);
      }
}

// Row i of the tile is low[i] (lanes 0 … 7) and high[i] (lanes 8 … 15).
[[gnu::always_inline]] inline void transpose(Half (&low)[16], Half (&high)[16]) {
  transpose_block(low);
  transpose_block(high);
  transpose_block(low + 8);
  transpose_block(high + 8);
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
typedef int QuarterLanes __attribute__((vector_size(16)));

inline constexpr QuarterLanes quarter_keep_low[2] = {{0, 4, 2, 6}, {0, 1, 4, 5}};
inline constexpr QuarterLanes quarter_keep_high[2] = {{1, 5, 3, 7}, {2, 3, 6, 7}};

// Row i of the tile is rows[i][0 … 3], lanes 4k … 4k + 3 in rows[i][k].
[[gnu::always_inline]] inline void transpose(Quarter (&rows)[16][4]) {
#pragma GCC unroll 4
  for (int I = 0; I < 4; ++I)
#pragma GCC unroll 4
    for (int J = 0; J < 4; ++J)
#pragma GCC unroll 2
      for (int j = 0; j < 2; ++j)
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i)
          if ((i & (1 << j)) == 0) {
            const Quarter a = rows[4 * I + i][J];
            const Quarter b = rows[4 * I + i + (1 << j)][J];
            rows[4 * I + i][J] = __builtin_shuffle(a, b, quarter_keep_low[j]);
            rows[4 * I + i + (1 << j)][J] = __builtin_shuffle(a, b, quarter_keep_high[j]);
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
#endif

}  // namespace fft::tiles
