/*
 * Turns double estimates into correctly rounded floats: each function passes its estimate, the
 * argument and its own list of hard cases to round_estimate, which consults the list only when the
 * estimate lies too near a rounding boundary.
 */
#include "numbers/elementary.hpp"

#include <cmath>

#include "estimates.hpp"
#include "hard_cases.hpp"

namespace numbers {

float sine(float x) { return detail::round_estimate(detail::sine_estimate(x), x, detail::sine_hard_cases); }

float cosine(float x) { return detail::round_estimate(detail::cosine_estimate(x), x, detail::cosine_hard_cases); }

// The two estimates of sine_estimate and cosine_estimate from one reduction.
void cosine_and_sine(float x, float& cosine_of_x, float& sine_of_x) {
  if (!std::isfinite(x)) {
    cosine_of_x = cosine(x);
    sine_of_x = sine(x);
    return;
  }
  const detail::QuarterTurns t = detail::quarter_turns_of(std::fabs(x));
  const unsigned negative = detail::bits_of(x) >> 31;
  // In quadrant 1, cos(pi/2 + r) = -sin r, so the row is 0 and negate is 1. The sine there takes
  // row 1, and its sign also flips for negative x, because the reduction saw only |x|.
  const double c = detail::sine_or_cosine(t.r, (t.quadrant & 1u) ^ 1u, ((t.quadrant + 1u) >> 1) & 1u);
  const double s = detail::sine_or_cosine(t.r, t.quadrant & 1u, ((t.quadrant >> 1) ^ negative) & 1u);
  cosine_of_x = detail::round_estimate(c, x, detail::cosine_hard_cases);
  sine_of_x = detail::round_estimate(s, x, detail::sine_hard_cases);
}

float arctangent(float x) {
  return detail::round_estimate(detail::arctangent_estimate(x), x, detail::arctangent_hard_cases);
}

float exponential(float x) {
  return detail::round_estimate(detail::exponential_estimate(x), x, detail::exponential_hard_cases);
}

}  // namespace numbers
