#include "quadrants.hpp"

namespace numbers::detail {
namespace {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

// The bits of 2/pi after the binary point, 64 to a word, after a word of
// zeros that stands for the bits before it: bit i of the string (counting
// from the top of words[0]) has the weight 2^(63 - i).
constexpr std::uint64_t two_over_pi_bits[5] = {
    0, 0xa2f9836e4e441529ull, 0xfc2757d1f534ddc0ull, 0xdb6295993c439041ull, 0xfe5163abdebbc561ull,
};

// 128 bits of the string starting at bit i (i + 128 <= 320).
u128 bits_from(int i) {
  const int word = i / 64, shift = i % 64;
  std::uint64_t hi = two_over_pi_bits[word], mid = two_over_pi_bits[word + 1];
  std::uint64_t lo = word + 2 < 5 ? two_over_pi_bits[word + 2] : 0;
  if (shift != 0) {
    hi = (hi << shift) | (mid >> (64 - shift));
    mid = (mid << shift) | (lo >> (64 - shift));
  }
  return (u128{hi} << 64) | mid;
}

}  // namespace

// a = m 2^e with m a whole number below 2^24. The bits of 2/pi of weight
// 2^-(e-1) or more make m 2^e (2/pi) a multiple of 4, which changes neither
// the quadrant nor the remainder, and the bits beyond the 128 taken add less
// than m 2^-126 < 2^-102 to it. So m times those 128 bits, modulo 2^128, is
// a (2/pi) modulo 4 in units of 2^-126, to within 2^-102. No float comes
// closer to a multiple of pi/2 than 2^-30 (0x1.f37c8ap+95 does), which
// leaves every remainder more than 70 exact bits.
QuarterTurns quarter_turns_of_large(float a) {
  const std::uint32_t bits = bits_of(a);
  const int e = static_cast<int>(bits >> 23) - 150;
  const std::uint64_t m = (bits & 0x7fffffu) | 0x800000u;
  // The bit of weight 2^-(e-1) is bit e + 62 of the string.
  const u128 window = bits_from(e + 62);
  const u128 product = u128{m} * static_cast<std::uint64_t>(window) +
                       (u128{m * static_cast<std::uint64_t>(window >> 64)} << 64);
  // Round to the nearest quarter turn: the top two bits count it.
  const u128 half = u128{1} << 125;
  const u128 shifted = product + half;
  const unsigned quadrant = static_cast<unsigned>(shifted >> 126);
  const i128 fraction = static_cast<i128>(shifted & ((u128{1} << 126) - 1)) - static_cast<i128>(half);
  constexpr double pio2 = 0x1.921fb54442d18p+0;
  return {static_cast<double>(fraction) * 0x1p-126 * pio2, quadrant};
}

}  // namespace numbers::detail
