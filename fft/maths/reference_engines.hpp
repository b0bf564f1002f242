#pragma once
// The two engines and the permutation written the plain way, one butterfly
// after the other exactly as the stages are defined. The fast engines must
// give the same float for every output; the tests compare them with these,
// and the plans run them when chosen, or where the fast engines cannot help.

#include <span>

#include "fft_plans.hpp"

namespace fft {

void fft_two_buffer_reference(const Twiddles& tables, Direction direction, FftRows& FC, FftRows& FS,
                              BufferRows& buffers);
void fft_in_place_reference(const Twiddles& tables, Direction direction, std::span<float> FC, std::span<float> FS);

// Exchanges entries i and reversed_index(i) one pair at a time.
void bit_reverse_permute_reference(std::span<float> row, int N);

}  // namespace fft
