#pragma once
// A float argument as a whole number of quarter turns (pi/2) plus a
// remainder r with |r| <= pi/4 (plus a hair), the remainder in double
// precision with a relative error of a few units in its last place, for
// every finite float.

#include <cstdint>

#include "float_bits.hpp"

namespace numbers::detail {

struct QuarterTurns {
  double r;
  unsigned quadrant;  // the count of quarter turns, modulo 4
};

// pi/2 in three parts: the first two have 32 significant bits, so that their
// products with a count below 2^20 are exact in double, and the first
// subtraction is exact too (both terms are multiples of 2^-31 and the
// difference is below 1).
inline constexpr double pio2_1 = 0x1.921fb544p+0;
inline constexpr double pio2_2 = 0x1.0b4611a6p-34;
inline constexpr double pio2_3 = 0x1.3198a2e037073p-69;
inline constexpr double two_over_pi = 0x1.45f306dc9c883p-1;
// Adding this rounds a double below 2^51 to a whole number.
inline constexpr double round_to_whole = 0x1.8p52;

// Arguments from 2^20 on: the remainder from the bits of 2/pi, exactly.
QuarterTurns quarter_turns_of_large(float a);

// a is finite and not negative.
// Below pi/4 the count is 0 and r is exactly a.
inline QuarterTurns quarter_turns_of(float a) {
  if (a < 0x1p20f) {
    const double d = a;
    const double k = (d * two_over_pi + round_to_whole) - round_to_whole;
    const double r = ((d - k * pio2_1) - k * pio2_2) - k * pio2_3;
    return {r, static_cast<unsigned>(static_cast<std::int64_t>(k)) & 3u};
  }
  return quarter_turns_of_large(a);
}

}  // namespace numbers::detail
