#pragma once
// The triangle-wave analysis of Q = 2^N points on the two-buffer FFT: the
// user types N, prepares the Q/2 component triangle while the message
// flashes, and sees its spectrum listed with the time the transform took;
// with the inverse, the last result is transformed back.

#include "console.hpp"

namespace radix {

enum class Inverse { offered, not_offered };

// Start-up, then the main menu until the exit entry.
void run_two_buffer_triangle(console::Console& con, Inverse inverse);

}  // namespace radix
