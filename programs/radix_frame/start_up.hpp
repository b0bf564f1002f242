#pragma once
// The start-up of the FFT programs with a size chosen at run time: the
// exponent N of Q = 2^N points, asked for on a cleared screen.

#include <optional>

#include "console.hpp"
#include "transform_size.hpp"

namespace radix {

// Prints a blank line and "INPUT NUMBER OF DATA POINTS AS 2^N", then asks
// "N = " until the reply is a whole number within the limits of
// fft::TransformSize; any other number is refused with one line that gives
// them. The screen is not cleared.
fft::TransformSize read_size(console::Console& con);

// The colours a program paints every clearing with from start-up on.
struct Colours {
  int foreground;
  int background;
};

// Clears the screen, sets the colours if there are any (the cleared screen
// itself keeps the ones before), and reads the size.
fft::TransformSize start_up(console::Console& con, std::optional<Colours> colours = std::nullopt);

}  // namespace radix
