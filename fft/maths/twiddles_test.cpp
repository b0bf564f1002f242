#include "twiddles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "bit_reverse.hpp"

namespace fft {
namespace {

float at(const std::vector<float>& table, int i) { return table[static_cast<std::size_t>(i)]; }

TEST(MakeTwiddles, HoldsCosineAndSineOfTheAngleStepForEntriesZeroToQ) {
  const Twiddles tables = make_twiddles(TransformSize::of_N(4), CleanUp::no, TwiddleOrder::natural);
  EXPECT_EQ(tables.size.Q(), 16);
  ASSERT_EQ(tables.WC.size(), 17u);
  ASSERT_EQ(tables.WS.size(), 17u);
  EXPECT_EQ(tables.K1, 2.0f * PI / 16.0f);
  for (int i = 0; i <= 16; ++i) {
    EXPECT_NEAR(at(tables.WC, i), std::cos(2.0 * M_PI * i / 16.0), 4e-7) << i;
    EXPECT_NEAR(at(tables.WS, i), std::sin(2.0 * M_PI * i / 16.0), 4e-7) << i;
  }
  EXPECT_EQ(at(tables.WC, 0), 1.0f);
  EXPECT_EQ(at(tables.WC, 8), -1.0f);
}

TEST(MakeTwiddles, CleanUpZeroesTheResiduesOfTheFiveExactZeros) {
  for (int N = 2; N <= 16; ++N) {
    const int Q = 1 << N;
    const Twiddles raw = make_twiddles(TransformSize::of_N(N), CleanUp::no, TwiddleOrder::natural);
    const Twiddles clean = make_twiddles(TransformSize::of_N(N), CleanUp::yes, TwiddleOrder::natural);
    // Single-precision π is not π: its cosine at a quarter turn and its sine
    // at a half turn are residues, not 0.
    EXPECT_NE(at(raw.WC, Q / 4), 0.0f) << N;
    EXPECT_NE(at(raw.WS, Q / 2), 0.0f) << N;
    for (float zero :
         {at(clean.WC, Q / 4), at(clean.WC, 3 * Q / 4), at(clean.WS, 0), at(clean.WS, Q / 2), at(clean.WS, Q)})
      EXPECT_EQ(zero, 0.0f) << N;
    // Nothing else is touched: the smallest true twiddle, sin(2π/Q), is
    // above the threshold up to Q = 2^16.
    for (int i = 0; i <= Q; ++i) {
      if (at(clean.WC, i) != 0.0f) {
        EXPECT_EQ(at(clean.WC, i), at(raw.WC, i)) << N << " " << i;
      }
      if (at(clean.WS, i) != 0.0f) {
        EXPECT_EQ(at(clean.WS, i), at(raw.WS, i)) << N << " " << i;
      }
    }
    int zeros = 0;
    for (int i = 0; i <= Q; ++i) zeros += (at(clean.WC, i) == 0.0f) + (at(clean.WS, i) == 0.0f);
    EXPECT_EQ(zeros, 5) << N;
  }
}

TEST(MakeTwiddles, BitReversedOrderPermutesTheCleanedTables) {
  const int N = 5;
  const int Q = 1 << N;
  const Twiddles natural = make_twiddles(TransformSize::of_N(N), CleanUp::yes, TwiddleOrder::natural);
  const Twiddles reversed = make_twiddles(TransformSize::of_N(N), CleanUp::yes, TwiddleOrder::bit_reversed);
  EXPECT_EQ(at(reversed.WC, 0), at(natural.WC, 0));
  EXPECT_EQ(at(reversed.WC, Q), at(natural.WC, Q));
  for (int i = 1; i <= Q - 1; ++i) {
    const int j = static_cast<int>(reversed_index(static_cast<unsigned>(i), N));
    EXPECT_EQ(at(reversed.WC, i), at(natural.WC, j)) << i;
    EXPECT_EQ(at(reversed.WS, i), at(natural.WS, j)) << i;
  }
  // Entry 2j + 1 holds the twiddle a half turn beyond entry 2j's.
  // (entries 4 and 5 hold the twiddles of indices 4 and 20).
  EXPECT_NEAR(at(reversed.WC, 5), -at(reversed.WC, 4), 2e-7);
  EXPECT_NEAR(at(reversed.WS, 5), -at(reversed.WS, 4), 2e-7);
  EXPECT_EQ(at(reversed.WS, 1), 0.0f);
}

}  // namespace
}  // namespace fft
