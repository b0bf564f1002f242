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
#endif

}  // namespace fft::tiles
