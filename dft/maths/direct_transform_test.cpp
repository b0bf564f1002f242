// The direct-summation kernel on tables alone.

#include "direct_transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "magnitude_phase.hpp"

namespace dft {
namespace {

// Tables of 33 rows, as the theorem programs make them, with Q and K1 as
// the programs compute them.
struct Kernel : ::testing::Test {
  static constexpr float PI = 3.14159274f;
  Table C{32}, S{32};
  float Q = 32;
  float K1 = 2.0f * PI / Q;

  void set_Q(float new_Q) {
    Q = new_Q;
    K1 = 2.0f * PI / Q;
  }
  void forward() { direct_transform(C, S, Q, K1, forward_settings(Q)); }
  void fill_time(auto&& value_at) {
    for (int I = 0; I < static_cast<int>(Q); ++I) C(I, 1) = value_at(I);
  }
};

TEST_F(Kernel, AnImpulseOfHeightQGivesExactlyOneAtEveryFrequency) {
  C(0, 1) = 32;
  forward();
  for (int K = 0; K < 32; ++K) {
    EXPECT_EQ(C(K, 2), 1.0f) << K;
    EXPECT_EQ(S(K, 2), 0.0f) << K;
  }
}

TEST_F(Kernel, AConstantHasOnlyAMean) {
  fill_time([](int) { return 2.5f; });
  forward();
  EXPECT_FLOAT_EQ(C(0, 2), 2.5f);
  EXPECT_EQ(S(0, 2), 0.0f);
  for (int K = 1; K < 32; ++K) {
    EXPECT_NEAR(C(K, 2), 0.0f, 1e-5f) << K;
    EXPECT_NEAR(S(K, 2), 0.0f, 1e-5f) << K;
  }
}

TEST_F(Kernel, ACosineShowsHalfItsAmplitudeAtMAndQMinusMAndASineWithOppositeSigns) {
  constexpr float A = 3.0f;
  for (int m : {1, 5, 15}) {
    for (bool sine : {false, true}) {
      for (int I = 0; I <= 32; ++I) C(I, 2) = S(I, 2) = 0;
      fill_time([&](int I) {
        const double angle = 2 * M_PI * m * I / 32;
        return static_cast<float>(A * (sine ? std::sin(angle) : std::cos(angle)));
      });
      forward();
      for (int K = 0; K < 32; ++K) {
        float cos_part = 0, sin_part = 0;
        if (K == m || K == 32 - m) (sine ? sin_part : cos_part) = A / 2;
        if (sine && K == 32 - m) sin_part = -A / 2;
        EXPECT_NEAR(C(K, 2), cos_part, 2e-5f) << "m " << m << " sine " << sine << " K " << K;
        EXPECT_NEAR(S(K, 2), sin_part, 2e-5f) << "m " << m << " sine " << sine << " K " << K;
      }
    }
  }
}

// Two spectra whose values the theorem programs print to five decimals.
TEST_F(Kernel, ASineSquaredPulseOfWidthFourHasItsPrintedCosineParts) {
  for (int I = 12; I <= 20; ++I)
    C(I, 1) = 32.0f * std::pow(std::sin((static_cast<float>(I) - 12.0f) / 8.0f * PI), 2.0f);
  forward();
  const float expected[9] = {4, -3.84172f, 3.39635f, -2.74495f, 2, -1.27847f, 0.67558f, -0.24644f, 0};
  for (int K = 0; K <= 8; ++K) {
    EXPECT_NEAR(C(K, 2), expected[K], 5e-6f) << K;
    EXPECT_NEAR(S(K, 2), 0.0f, 5e-6f) << K;
  }
}

TEST_F(Kernel, FourAlternatingSamplesOnSixteenPointsHaveTheirMagnitudesAndPhases) {
  set_Q(16);
  EXPECT_EQ(K1, 0.39269909f);
  C(0, 1) = 8;
  C(1, 1) = -8;
  C(2, 1) = 8;
  C(3, 1) = -8;
  forward();
  to_magnitude_phase(C, S, frequency_column, Q, PI);
  const float magnitude[9] = {0, 0.36048f, 0.54120f, 0.42522f, 0, 0.63638f, 1.30656f, 1.81226f, 2};
  // Within a unit of the fifth decimal: the exact magnitude at 7 and 9 is
  // 1.8122549, which single-precision rounding may print either way.
  for (int K = 0; K <= 8; ++K) {
    EXPECT_NEAR(C(K, 2), magnitude[K], 1e-5f) << K;
    EXPECT_NEAR(C((16 - K) % 16, 2), magnitude[K], 1e-5f) << 16 - K;
  }
  const float phase[4] = {0, -56.25f, -22.5f, 11.25f};
  for (int K = 1; K <= 3; ++K) {
    EXPECT_NEAR(S(K, 2), phase[K], 5e-5f) << K;
    EXPECT_NEAR(S(16 - K, 2), -phase[K], 5e-5f) << 16 - K;
  }
}

TEST_F(Kernel, ItAddsToWhatTheDestinationHolds) {
  C(0, 1) = 32;
  C(3, 2) = 32;  // 32 + 32 * 1, then divided by 32
  forward();
  EXPECT_EQ(C(3, 2), 2.0f);
  EXPECT_EQ(C(4, 2), 1.0f);
}

TEST_F(Kernel, OnePointIsItsOwnTransform) {
  set_Q(1);
  C(0, 1) = 0.75f;
  S(0, 1) = -0.5f;
  C(1, 2) = 9;
  forward();
  EXPECT_EQ(C(0, 2), 0.75f);
  EXPECT_EQ(S(0, 2), -0.5f);
  EXPECT_EQ(C(1, 2), 9.0f);  // row Q is never computed
}

TEST_F(Kernel, AQBeyondTheTablesStopsTheProgramInsteadOfReachingPastThem) {
  set_Q(34);  // rows 0 to 33: one more than the tables have
  EXPECT_THROW(forward(), std::out_of_range);
  set_Q(0);  // no rows: nothing to do
  EXPECT_NO_THROW(forward());
}

}  // namespace
}  // namespace dft
