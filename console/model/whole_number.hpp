#pragma once
// Every conversion of a single-precision value to a whole number (an index,
// a key value, a pixel) rounds to the nearest integer, halves to even.

#include <cmath>

#include "float_flags.hpp"

namespace console {

inline int to_whole(float value) {
  FloatFlagsKept kept;
  const float rounded = std::nearbyint(value);
  if (!(rounded > -2147483648.0f)) return -2147483647 - 1;
  if (!(rounded < 2147483648.0f)) return 2147483647;
  return static_cast<int>(rounded);
}

}  // namespace console
