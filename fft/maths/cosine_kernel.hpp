#pragma once
// The triangle generator's cosine as an inline function, for the kernels
// that are compiled once per instruction set. Private to fft_maths.

#include <bit>
#include <cstdint>

namespace fft::detail {

// pi/2 in three parts: the first two have 30 significant bits, so that
// their products with a quadrant count below 2^23 are exact in double.
inline constexpr double pio2_1 = 0x1.921fb54800000p+0;
inline constexpr double pio2_2 = -0x1.de973dc800000p-31;
inline constexpr double pio2_3 = -0x1.9d9cceba3f91fp-62;
inline constexpr double two_over_pi = 0x1.45f306dc9c883p-1;
// Adding this rounds a double below 2^51 to a whole number and leaves that
// number in the low bits of the sum's representation.
inline constexpr double round_to_whole = 0x1.8p52;

// Taylor coefficients; on |r| <= pi/4 (plus a little) the dropped terms are
// below 2e-10 of the result, a few thousandths of the half unit of a float.
inline constexpr double s3 = -1.0 / 6, s5 = 1.0 / 120, s7 = -1.0 / 5040, s9 = 1.0 / 362880, s11 = -1.0 / 39916800;
inline constexpr double c2 = -1.0 / 2, c4 = 1.0 / 24, c6 = -1.0 / 720, c8 = 1.0 / 40320, c10 = -1.0 / 3628800,
                        c12 = 1.0 / 479001600;

// when_even where mask is all zeros, when_odd where it is all ones.
[[gnu::always_inline]] inline double choose(std::uint64_t mask, double when_even, double when_odd) {
  const std::uint64_t even_bits = std::bit_cast<std::uint64_t>(when_even);
  const std::uint64_t odd_bits = std::bit_cast<std::uint64_t>(when_odd);
  return std::bit_cast<double>(even_bits ^ ((even_bits ^ odd_bits) & mask));
}

// Branch-free, so that a loop over points compiles to vector code. Its
// value never exceeds 1 in size: the sine polynomial stays below |r| < 0.8
// and the cosine polynomial is 1 plus a term that is never positive.
//
// cos(k pi/2 + r) is cos r, -sin r, -cos r, sin r for k = 0, 1, 2, 3 mod 4,
// so each argument needs one of the two polynomials:
//   sine   = r + (r × r2) × (s3 + r2 × (s5 + r2 × (s7 + r2 × (s9 + r2 × s11))))
//   cosine = 1 + r2 × (c2 + r2 × (c4 + r2 × (c6 + r2 × (c8 + r2 × (c10 + r2 × c12)))))
// Both are evaluated by one Horner loop whose coefficients are chosen per
// argument. The sine's loop starts from 0 where the cosine's starts from
// c12, and s11 + r2 × 0 is exactly s11 (r2 is never negative), so every
// later step is the same operation on the same values as in the formula
// of the polynomial chosen: the result is that polynomial's double, bit
// for bit, at the cost of one polynomial instead of two.
[[gnu::always_inline]] inline float cosine_of(float x) {
  const double d = x;
  const double shifted = d * two_over_pi + round_to_whole;
  const std::uint64_t quadrant = std::bit_cast<std::uint64_t>(shifted);
  const double k = shifted - round_to_whole;
  const double r = ((d - k * pio2_1) - k * pio2_2) - k * pio2_3;
  const double r2 = r * r;
  // All ones where the sine is wanted.
  const std::uint64_t odd_mask = 0 - (quadrant & 1);
  double p = choose(odd_mask, c12, 0.0);
  p = choose(odd_mask, c10, s11) + r2 * p;
  p = choose(odd_mask, c8, s9) + r2 * p;
  p = choose(odd_mask, c6, s7) + r2 * p;
  p = choose(odd_mask, c4, s5) + r2 * p;
  p = choose(odd_mask, c2, s3) + r2 * p;
  const double value = choose(odd_mask, 1.0, r) + choose(odd_mask, r2, r * r2) * p;
  const std::uint64_t sign = ((quadrant + 1) & 2) << 62;
  return static_cast<float>(std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) ^ sign));
}

}  // namespace fft::detail
