#pragma once
// The bit-reversed permutation of a table or data row of Q = 2^N + 1 entries.

#include <span>

namespace fft {

// Index i with its N low bits in reverse order (i below 2^N).
unsigned reversed_index(unsigned i, int N);

// Exchanges entries i and reversed_index(i) for i = 1 … Q − 1; entries 0
// and Q stay where they are. Applied twice it restores the row.
void bit_reverse_permute(std::span<float> row, int N);

// The same with vector shuffles where N is at least 8 (and the compiler
// has the shuffles this needs); returns false (and leaves the row) otherwise.
bool bit_reverse_by_vector_tiles(std::span<float> row, int N);

}  // namespace fft
