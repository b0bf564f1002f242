#pragma once
// One rounding from a double estimate to the correctly rounded float.
//
// Every estimate of the functions here is within estimate_bound of the true
// value, relative to it. Where both ends of that interval round to the same
// float, that float is the true value's rounding. Where they do not, the
// true value lies near the middle between two floats (or near a power of
// two's edge) and the double alone cannot tell which way it rounds: those
// arguments are rare, and the ones among them whose estimate rounds the
// wrong way are listed with their correct results (found by checking every
// float argument against arithmetic of much higher precision).

#include <cmath>
#include <cstdint>
#include <span>

#include "float_bits.hpp"

namespace numbers::detail {

// A quarter of the bound the estimates are analysed to meet (2^-51), so
// that the interval is safe by a wide margin.
inline constexpr double estimate_bound = 0x1p-49;

// An argument whose estimate rounds to the wrong float, and the right one.
struct HardCase {
  std::uint32_t argument;
  std::uint32_t result;
};

// Whether the estimate y rounds to one float wherever the true value lies
// within the bound; if so, writes that float.
//
// Where the float would be normal, that is a look at the 29 bits of y below
// a float's precision: the bound is less than 16 units of y's last place,
// so only an estimate within 32 units of the middle between two floats
// (those bits near 2^28) can round either way. Elsewhere (subnormal, zero,
// infinite or NaN results) both ends of the interval are rounded and
// compared; a NaN compares unequal and takes the longer way, to the same NaN.
inline bool rounds_surely(double y, float& rounded) {
  const std::uint64_t bits = bits_of(y);
  const std::uint64_t exponent = (bits >> 52) & 0x7ff;
  if (exponent - (1023 - 126) <= 253) {
    const std::uint64_t below_float = bits & ((std::uint64_t{1} << 29) - 1);
    rounded = static_cast<float>(y);
    return below_float - ((std::uint64_t{1} << 28) - 32) > 64;
  }
  const double margin = std::fabs(y) * estimate_bound;
  const float below = static_cast<float>(y - margin);
  const float above = static_cast<float>(y + margin);
  rounded = below;
  return below == above;
}

// The float for an argument whose estimate is near a rounding boundary.
float round_near_boundary(double y, float x, std::span<const HardCase> hard_cases);

inline float round_estimate(double y, float x, std::span<const HardCase> hard_cases) {
  float rounded;
  if (rounds_surely(y, rounded)) return rounded;
  return round_near_boundary(y, x, hard_cases);
}

}  // namespace numbers::detail
