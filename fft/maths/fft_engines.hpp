#pragma once
// The two radix-2 engines for Q = 2^N points. Both compute
//   X(k) = (1/Q) Σ x(n) (cos(2πkn/Q) + i·sin(2πkn/Q))   forward, and
//   x(n) = Σ X(k) (cos(2πkn/Q) − i·sin(2πkn/Q))          inverse,
// the scaling reached by dividing by FDIV at each of the N stages.

#include <span>

#include "butterfly.hpp"
#include "fft_rows.hpp"
#include "twiddles.hpp"

namespace fft {

// The rows the next stage of the two-buffer engine reads and writes. They
// keep their values between runs; a forward run starts from source row 0.
struct BufferRows {
  int BSRC = 0;
  int BDST = 0;
};

// Runs the N stages from row BSRC into row BDST and back, swapping the rows
// after each stage; the result is left in natural order in row BSRC. The
// twiddles are in natural order, without clean-up.
void fft_two_buffer(const Twiddles& tables, Direction direction, FftRows& FC, FftRows& FS, BufferRows& buffers);

// Runs the N stages in place on one data row, then puts the row into natural
// order with bit_reverse_permute. The twiddles are in bit-reversed order.
void fft_in_place(const Twiddles& tables, Direction direction, std::span<float> FC, std::span<float> FS);

}  // namespace fft
