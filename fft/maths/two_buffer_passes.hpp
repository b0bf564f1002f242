#pragma once
// How the two-buffer engine groups its N stages into passes over the data,
// shared by the engine and by the twiddle tables laid out for it.
//
// Up to four stages: one pass, or for an even N one of N − 1 stages and one
// of the last. Beyond: a first pass of four stages, then passes of up to
// three (as even as they come), for large N sometimes with one of four
// first, each in vector lanes with its twiddles in one table of its own.

namespace fft {

inline constexpr int two_buffer_first_stages = 4;
inline constexpr int two_buffer_most_later_passes = 10;

struct TwoBufferPasses {
  int count = 0;                                  // passes after the first
  int stages[two_buffer_most_later_passes] = {};  // stages in each of them
};

// N up to 30; for N of four or less there is no later pass.
constexpr TwoBufferPasses two_buffer_later_passes(int N) {
  TwoBufferPasses passes;
  if (N <= two_buffer_first_stages) return passes;
  const int left = N - two_buffer_first_stages;
  passes.count = (left + 2) / 3;
  // An odd count of all passes for an even N, or an even one for an odd
  // N, makes the last pass work within its row. Where the two rows no
  // longer fit in the second-level cache (from N = 17), one pass of four
  // stages leaves one pass fewer over memory and the parity right (faster
  // at N = 20 on 16 and 8 lanes); below, passes of four were slower.
  const bool last_within_row = (1 + passes.count) % 2 != N % 2;
  int done = 0;
  if (N >= 17 && last_within_row && left - 3 * (passes.count - 1) == 1) {
    --passes.count;
    passes.stages[0] = 4;
    done = 4;
  }
  for (int p = done == 0 ? 0 : 1; p < passes.count; ++p) {
    const int remaining = passes.count - p;
    passes.stages[p] = (left - done + remaining - 1) / remaining;
    done += passes.stages[p];
  }
  return passes;
}

// The size of the table of a later pass of k stages from stage M (G = 2^M,
// at least 16): for each run of 16 values of I (I < G), for each of the
// pass's 2^k − 1 butterfly columns, two twiddles (cos and sin, 16 each).
constexpr long two_buffer_pass_table_size(int M, int k) { return (1L << M) * ((1L << k) - 1) * 4; }

// All later passes' tables, one after another.
constexpr long two_buffer_pass_tables_size(int N) {
  const TwoBufferPasses passes = two_buffer_later_passes(N);
  long size = 0;
  int M = two_buffer_first_stages;
  for (int p = 0; p < passes.count; ++p) {
    size += two_buffer_pass_table_size(M, passes.stages[p]);
    M += passes.stages[p];
  }
  return size;
}

}  // namespace fft
