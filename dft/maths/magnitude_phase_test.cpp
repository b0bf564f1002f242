// The polar form of a column, case by case.

#include "magnitude_phase.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace dft {
namespace {

TEST(MagnitudePhase, EachQuadrantAndBothAxes) {
  struct Case {
    float c, s, magnitude, phase;
  };
  // The arctangent of s / c cannot tell opposite quadrants apart, so the sign of c decides. For
  // (-1, -1) the quotient 1 gives 45, and 45 - 180 = -135. For (-1, 0) the quotient is zero and
  // the phase is set to 180 directly.
  const Case cases[] = {
      {1, 1, std::sqrt(2.0f), 45},  {-1, 1, std::sqrt(2.0f), 135}, {-1, -1, std::sqrt(2.0f), -135},
      {1, -1, std::sqrt(2.0f), -45}, {0, 2, 2, 90},                 {0, 0, 0, 0},
      {0, -2, 2, -90},               {-1, 0, 1, 180},               {3, 0, 3, 0},
      {-0.5f, 0.8660254f, 1, 120},
  };
  Table C(32), S(32);
  // Ten cases make Q = 10, so rows 0 to 9 are converted. The marker row 10 below depends on this
  // count.
  const float Q = std::size(cases);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    C(static_cast<int>(i), 2) = cases[i].c;
    S(static_cast<int>(i), 2) = cases[i].s;
  }
  C(10, 2) = 5;  // row Q is not converted
  to_magnitude_phase(C, S, 2, Q, 3.14159274f);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FLOAT_EQ(C(static_cast<int>(i), 2), cases[i].magnitude) << cases[i].c << ", " << cases[i].s;
    EXPECT_NEAR(S(static_cast<int>(i), 2), cases[i].phase, 2e-5f) << cases[i].c << ", " << cases[i].s;
  }
  EXPECT_EQ(C(10, 2), 5.0f);
}

}  // namespace
}  // namespace dft
