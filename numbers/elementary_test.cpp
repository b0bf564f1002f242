// The rounding step (which estimates it trusts to round to one float), and
// the pair of cosine and sine.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "float_bits.hpp"
#include "numbers/elementary.hpp"
#include "rounding.hpp"

namespace {

using numbers::detail::bits_of;
using numbers::detail::double_of;
using numbers::detail::float_of;
using numbers::detail::rounds_surely;

// A double a given number of its units from the point midway between the
// float f and the next float up.
double from_midpoint(float f, std::int64_t units) {
  const double midway = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, INFINITY))) / 2;
  return double_of(bits_of(midway) + static_cast<std::uint64_t>(units));
}

TEST(RoundingStep, TrustsOnlyEstimatesClearOfTheMiddleBetweenTwoFloats) {
  struct Case {
    float f;
    std::int64_t units;  // from the midpoint above f
    bool sure;
  };
  // The bound is 8 to 16 units of the estimate's last place; anything
  // within twice that of a midpoint is left to the hard cases.
  const Case cases[] = {
      {1.0f, 0, false},         {1.0f, 16, false},        {1.0f, -16, false},     {1.0f, 32, false},
      {1.0f, -32, false},       {1.0f, 33, true},         {1.0f, -33, true},      {1.0f, 1 << 27, true},
      {-3.5f, 20, false},       {-3.5f, 40, true},        {0x1.fffffep-1f, 0, false},
      {0x1p-126f, 0, false},    {0x1p-126f, 40, true},    {0x1.fffffcp127f, 0, false},
      {0x1.fffffcp127f, 64, true},
  };
  for (const Case& c : cases) {
    const double y = from_midpoint(c.f, c.units);
    float rounded;
    EXPECT_EQ(rounds_surely(y, rounded), c.sure) << std::hexfloat << c.f << " " << c.units;
    if (c.sure) {
      EXPECT_EQ(rounded, static_cast<float>(y)) << std::hexfloat << c.f << " " << c.units;
    }
  }
}

// Outside the normal floats the ends of the interval are rounded: a
// subnormal result has its own midpoints, and the largest float's upper
// midpoint is where rounding goes to infinity.
TEST(RoundingStep, ComparesTheEndsOutsideTheNormalFloats) {
  float rounded;
  const double subnormal_midpoint = 0x1.8p-149;  // between 2^-149 and 2^-148
  EXPECT_FALSE(rounds_surely(subnormal_midpoint, rounded));
  EXPECT_TRUE(rounds_surely(0x1.4p-149, rounded));
  EXPECT_EQ(rounded, 0x1p-149f);
  EXPECT_TRUE(rounds_surely(0.0, rounded));
  EXPECT_EQ(rounded, 0.0f);
  EXPECT_TRUE(rounds_surely(0x1p200, rounded));
  EXPECT_EQ(rounded, INFINITY);
  EXPECT_FALSE(rounds_surely(NAN, rounded));
}

// The pair shares one reduction of the argument; its floats must be those
// of the two functions, for arguments on both sides of 2^20 (where the
// reduction changes method), special values included.
TEST(CosineAndSine, GiveTheFloatsOfCosineAndSine) {
  std::mt19937 random(5);
  std::vector<float> arguments = {0.0f, -0.0f, INFINITY, -INFINITY, NAN, 0x1p20f, 0x1.fffffep19f, 0x1.33333p+13f};
  for (int i = 0; i < 100000; ++i) arguments.push_back(float_of(static_cast<std::uint32_t>(random())));
  std::uniform_real_distribution<float> angle(-100.0f, 100.0f);
  for (int i = 0; i < 100000; ++i) arguments.push_back(angle(random));
  for (float x : arguments) {
    float c, s;
    numbers::cosine_and_sine(x, c, s);
    const float want_c = numbers::cosine(x), want_s = numbers::sine(x);
    ASSERT_TRUE(std::isnan(c) ? std::isnan(want_c) : bits_of(c) == bits_of(want_c)) << std::hexfloat << x;
    ASSERT_TRUE(std::isnan(s) ? std::isnan(want_s) : bits_of(s) == bits_of(want_s)) << std::hexfloat << x;
  }
}

}  // namespace
