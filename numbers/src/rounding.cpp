/*
 * Settles the estimates that rounds_surely leaves open: a listed argument gets its stored result,
 * another the plain rounding of y.
 */
#include "rounding.hpp"

#include <algorithm>

#include "float_bits.hpp"

namespace numbers::detail {

float round_near_boundary(double y, float x, std::span<const HardCase> hard_cases) {
  const std::uint32_t argument = bits_of(x);
  // Needs the list sorted by unsigned argument bits, which puts negative arguments last.
  const auto found = std::lower_bound(hard_cases.begin(), hard_cases.end(), argument,
                                      [](const HardCase& c, std::uint32_t a) { return c.argument < a; });
  if (found != hard_cases.end() && found->argument == argument) return float_of(found->result);
  return static_cast<float>(y);
}

}  // namespace numbers::detail
