// The suite's elementary functions against the correctly rounded value
// (MPFR): the arguments the functions treat as hard cases, the edges of
// their ranges, and a seeded sample of a million arguments. The check of
// every float argument is tools/correct_rounding/exhaustive_rounding_check.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "float_bits.hpp"
#include "hard_cases.hpp"
#include "rounding_reference.hpp"

namespace {

using numbers::detail::bits_of;
using numbers::detail::float_of;
using numbers::testing::CheckedFunction;
using numbers::testing::checked_functions;
using numbers::testing::RoundingReference;
using numbers::testing::same_float;

std::span<const numbers::detail::HardCase> hard_cases_of(const CheckedFunction& f) {
  if (f.name == "sine") return numbers::detail::sine_hard_cases;
  if (f.name == "cosine") return numbers::detail::cosine_hard_cases;
  if (f.name == "arctangent") return numbers::detail::arctangent_hard_cases;
  return numbers::detail::exponential_hard_cases;
}

// Counts the arguments whose result is not the correctly rounded float and
// reports the first few.
int count_wrong(const CheckedFunction& f, const std::vector<float>& arguments, RoundingReference& reference) {
  int wrong = 0;
  for (float x : arguments) {
    const float correct = reference.value(f, x);
    const float got = f.suite(x);
    if (!same_float(got, correct) && ++wrong <= 5)
      ADD_FAILURE() << f.name << "(" << std::hexfloat << x << ") = " << got << ", correctly rounded " << correct;
  }
  return wrong;
}

TEST(CorrectRounding, HardCasesAgreeWithTheReference) {
  RoundingReference reference;
  for (const CheckedFunction& f : checked_functions()) {
    std::vector<float> arguments;
    for (const auto& hard : hard_cases_of(f)) {
      arguments.push_back(float_of(hard.argument));
      // The estimate of such an argument rounds the wrong way: the listed
      // result is what makes it right, so it must differ from the estimate's.
      EXPECT_FALSE(same_float(static_cast<float>(f.estimate(float_of(hard.argument))), float_of(hard.result)))
          << f.name << " lists " << std::hexfloat << float_of(hard.argument) << " needlessly";
    }
    EXPECT_EQ(count_wrong(f, arguments, reference), 0) << f.name;
  }
}

TEST(CorrectRounding, EdgesOfTheRanges) {
  constexpr float infinity = std::numeric_limits<float>::infinity();
  const std::vector<float> edges = {
      0.0f, -0.0f, infinity, -infinity, std::numeric_limits<float>::quiet_NaN(),
      std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::min(), std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
      // Near pi/4, pi/2 and pi, where the reduction by quarter turns
      // changes count; 2^20 and just below, where it changes method.
      0x1.921fb4p-1f, 0x1.921fb6p-1f, 0x1.921fb4p+0f, 0x1.921fb6p+0f, 0x1.921fb6p+1f, 0x1p20f, 0x1.fffffep19f,
      // The floats closest to a multiple of pi/2 below 2^20 and beyond.
      0x1.f9cbe2p+7f, 0x1.f37c8ap+95f,
      // 1 and the sixteenths the arctangent works from.
      1.0f, -1.0f, 0x1.000002p0f, 0x1.fffffep-1f, 0.03125f, 0.0625f, 0x1p25f, 0x1p26f,
      // The exponential's last finite result and first infinite one, and the
      // edge of its subnormal results and of its zeros.
      88.72283f, 88.72284f, -87.33654f, -103.27893f, -103.97208f, -104.0f, 0x1p-25f, -0x1p-25f};
  RoundingReference reference;
  for (const CheckedFunction& f : checked_functions()) EXPECT_EQ(count_wrong(f, edges, reference), 0) << f.name;
}

// A quarter of a million arguments per function: half of them any bit
// pattern (every range, NaNs and subnormals included), half the angles the
// programs use, up to 16 turns.
TEST(CorrectRounding, SeededSampleOfAMillionArguments) {
  std::mt19937 random(20261231);
  std::uniform_real_distribution<float> angle(-32.0f * 3.1415927f, 32.0f * 3.1415927f);
  RoundingReference reference;
  for (const CheckedFunction& f : checked_functions()) {
    std::vector<float> arguments;
    for (int i = 0; i < 125000; ++i) {
      arguments.push_back(float_of(static_cast<std::uint32_t>(random())));
      arguments.push_back(angle(random));
    }
    EXPECT_EQ(count_wrong(f, arguments, reference), 0) << f.name;
  }
}

}  // namespace
