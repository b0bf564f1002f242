#pragma once
// The start-up of the FFT programs with a size chosen at run time: the
// exponent N of Q = 2^N points.

#include "console.hpp"

namespace radix {

inline constexpr int smallest_N = 1;
// 2^20 points keep every program's arrays to a few tens of megabytes.
inline constexpr int largest_N = 20;

// Prints a blank line and "INPUT NUMBER OF DATA POINTS AS 2^N", then asks
// "N = " until the reply is a whole number from 1 to 20; any other number
// is refused with one line that gives the range. The screen is not cleared.
int read_size(console::Console& con);

}  // namespace radix
