#pragma once
// The twiddle tables of the run-time-size FFT: WC(i) = cos(K1 × i) and
// WS(i) = sin(K1 × i) for i = 0 … Q, in single precision.

#include <vector>

#include "transform_size.hpp"

namespace fft {

// π as the programs hold it: the single-precision value.
inline constexpr float PI = 3.1415927f;

// Twiddles below this size are rounding residues of an exact 0.
inline constexpr float twiddle_residue = 0.0000005f;

enum class CleanUp { no, yes };
enum class TwiddleOrder { natural, bit_reversed };

struct Twiddles {
  TransformSize size;
  float K1 = 0.0f;        // the angle step 2 × PI / Q
  std::vector<float> WC;  // entries 0 … Q; entry Q is never used by a transform
  std::vector<float> WS;
};

// The tables for Q = 2^N points. With clean-up every entry whose absolute
// value is below twiddle_residue becomes exactly 0; in bit-reversed order
// entries 1 … Q − 1 are then permuted as the data are.
Twiddles make_twiddles(TransformSize size, CleanUp clean_up, TwiddleOrder order);

}  // namespace fft
