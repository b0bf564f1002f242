// The direct-summation kernel and its two wrappers.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "dft_core.hpp"
#include "script_device.hpp"
#include "script_run.hpp"

namespace dft {
namespace {

using console::testing::run_script;

// A core on a device that no test looks at, for the kernel alone.
struct KernelFixture : ::testing::Test {
  // The order of these three matters: con is built on device and core on con, so each must be
  // declared after the one it uses.
  console::ScriptDevice device;
  console::Console con{device};
  DftCore core{con};

  // Sets the four settings by hand, so the kernel is tested apart from set_forward_settings. DIV
  // copies Q at this moment, so a test that changes Q must call set_Q first.
  void set_forward() {
    core.SRC = 1;
    core.DST = 2;
    core.DIV = core.Q;
    core.SGN = -1;
  }
  void fill_time(auto&& value_at) {
    for (int I = 0; I < static_cast<int>(core.Q); ++I) core.C(I, 1) = value_at(I);
  }
};

TEST_F(KernelFixture, StartUpMakesTablesOfThirtyThreeRowsAndTheAngleStep) {
  EXPECT_EQ(core.Q, 32.0f);
  EXPECT_EQ(core.PI, 3.14159274f);
  EXPECT_EQ(core.K1, 0.19634955f);
  // A start Q of 32 gives rows 0 to 32, hence 33: row Q exists although the transform never
  // computes it.
  for (const Table* table : {&core.C, &core.S, &core.C2, &core.S2}) EXPECT_EQ(table->rows(), 33);
  EXPECT_EQ(core.FORM, "");
  // set_Q changes only Q and the angle step, here 2 pi / 64; the tables keep their 33 rows.
  core.set_Q(64);
  EXPECT_EQ(core.K1, 0.098174773f);
  core.set_Q(256);
  EXPECT_EQ(core.K1, 0.024543693f);
}

TEST_F(KernelFixture, AnImpulseOfHeightQGivesExactlyOneAtEveryFrequency) {
  set_forward();
  // Only the term I = 0 is nonzero, and its angle is 0 for every K, so each cosine sum is 32 * 1 /
  // 32. No rounding enters, which is why exact comparison is right here.
  core.C(0, 1) = 32;
  core.transform();
  for (int K = 0; K < 32; ++K) {
    EXPECT_EQ(core.C(K, 2), 1.0f) << K;
    EXPECT_EQ(core.S(K, 2), 0.0f) << K;
  }
}

TEST_F(KernelFixture, AConstantHasOnlyAMean) {
  set_forward();
  fill_time([](int) { return 2.5f; });
  core.transform();
  // At K = 0 the angles are all 0 and the sum is 32 * 2.5 / 32. At the other frequencies the
  // cosines cancel only up to rounding, so those checks need a tolerance.
  EXPECT_FLOAT_EQ(core.C(0, 2), 2.5f);
  EXPECT_EQ(core.S(0, 2), 0.0f);
  for (int K = 1; K < 32; ++K) {
    EXPECT_NEAR(core.C(K, 2), 0.0f, 1e-5f) << K;
    EXPECT_NEAR(core.S(K, 2), 0.0f, 1e-5f) << K;
  }
}

TEST_F(KernelFixture, ACosineShowsHalfItsAmplitudeAtMAndQMinusMAndASineWithOppositeSigns) {
  constexpr float A = 3.0f;
  for (int m : {1, 5, 15}) {
    for (bool sine : {false, true}) {
      set_forward();
      // The kernel adds to what the destination holds, so the spectrum of the previous pass must
      // be cleared before the core is used again.
      for (int I = 0; I <= 32; ++I) core.C(I, 2) = core.S(I, 2) = 0;
      fill_time([&](int I) {
        const double angle = 2 * M_PI * m * I / 32;
        return static_cast<float>(A * (sine ? std::sin(angle) : std::cos(angle)));
      });
      core.transform();
      for (int K = 0; K < 32; ++K) {
        float cos_part = 0, sin_part = 0;
        // With A = 3 a cosine gives 1.5 in C at both rows m and 32 - m. A sine gives 1.5 in S at
        // row m, and the next line turns the mirrored row to -1.5.
        if (K == m || K == 32 - m) (sine ? sin_part : cos_part) = A / 2;
        if (sine && K == 32 - m) sin_part = -A / 2;
        EXPECT_NEAR(core.C(K, 2), cos_part, 2e-5f) << "m " << m << " sine " << sine << " K " << K;
        EXPECT_NEAR(core.S(K, 2), sin_part, 2e-5f) << "m " << m << " sine " << sine << " K " << K;
      }
    }
  }
}

// Two spectra whose values the theorem programs print to five decimals.
TEST_F(KernelFixture, ASineSquaredPulseOfWidthFourHasItsPrintedCosineParts) {
  set_forward();
  // The pulse peaks at 32 in row 16 and falls to about 0 at rows 12 and 20. Its squared sines add
  // up to 4, the expected mean. Being centred on row 16, half of Q, it has no sine parts, and its
  // cosine parts carry a factor of -1 at odd K.
  for (int I = 12; I <= 20; ++I)
    core.C(I, 1) = 32.0f * std::pow(std::sin((static_cast<float>(I) - 12.0f) / 8.0f * core.PI), 2.0f);
  core.transform();
  const float expected[9] = {4, -3.84172f, 3.39635f, -2.74495f, 2, -1.27847f, 0.67558f, -0.24644f, 0};
  for (int K = 0; K <= 8; ++K) {
    EXPECT_NEAR(core.C(K, 2), expected[K], 5e-6f) << K;
    EXPECT_NEAR(core.S(K, 2), 0.0f, 5e-6f) << K;
  }
}

TEST_F(KernelFixture, FourAlternatingSamplesOnSixteenPointsHaveTheirMagnitudesAndPhases) {
  // Must precede set_forward, so that DIV becomes 16 and not 32.
  core.set_Q(16);
  EXPECT_EQ(core.K1, 0.39269909f);
  set_forward();
  core.C(0, 1) = 8;
  core.C(1, 1) = -8;
  core.C(2, 1) = 8;
  core.C(3, 1) = -8;
  core.transform();
  // Converts column DST in place, so from here C holds magnitudes and S degrees.
  core.to_magnitude_phase();
  const float magnitude[9] = {0, 0.36048f, 0.54120f, 0.42522f, 0, 0.63638f, 1.30656f, 1.81226f, 2};
  // Within a unit of the fifth decimal: the exact magnitude at 7 and 9 is
  // 1.8122549, which single-precision rounding may print either way.
  for (int K = 0; K <= 8; ++K) {
    EXPECT_NEAR(core.C(K, 2), magnitude[K], 1e-5f) << K;
    // The remainder sends K = 0 to row 0 instead of row 16, which is row Q and not computed.
    EXPECT_NEAR(core.C((16 - K) % 16, 2), magnitude[K], 1e-5f) << 16 - K;
  }
  const float phase[4] = {0, -56.25f, -22.5f, 11.25f};
  // Real input gives mirrored rows opposite phases. Row 4 is left out because its magnitude is 0,
  // so its phase would come from rounding residue alone.
  for (int K = 1; K <= 3; ++K) {
    EXPECT_NEAR(core.S(K, 2), phase[K], 5e-5f) << K;
    EXPECT_NEAR(core.S(16 - K, 2), -phase[K], 5e-5f) << 16 - K;
  }
}

TEST_F(KernelFixture, ItAddsToWhatTheDestinationHolds) {
  set_forward();
  core.C(0, 1) = 32;
  core.C(3, 2) = 32;  // 32 + 32 * 1, then divided by 32
  core.transform();
  EXPECT_EQ(core.C(3, 2), 2.0f);
  // Row 4 started at 0, so it shows the plain result, (0 + 32) / 32.
  EXPECT_EQ(core.C(4, 2), 1.0f);
}

TEST_F(KernelFixture, OnePointIsItsOwnTransform) {
  // One row means one term with angle 0 and a divisor of 1, so both parts must come back
  // unchanged.
  core.set_Q(1);
  set_forward();
  core.C(0, 1) = 0.75f;
  core.S(0, 1) = -0.5f;
  core.C(1, 2) = 9;
  core.transform();
  EXPECT_EQ(core.C(0, 2), 0.75f);
  EXPECT_EQ(core.S(0, 2), -0.5f);
  EXPECT_EQ(core.C(1, 2), 9.0f);  // row Q is never computed
}

TEST_F(KernelFixture, AQBeyondTheTablesStopsTheProgramInsteadOfReachingPastThem) {
  core.set_Q(34);  // rows 0 to 33: one more than the tables have
  set_forward();
  EXPECT_THROW(core.transform(), std::out_of_range);
  // The last row becomes -1 and the loops never run, so neither the angle step 2 pi / 0 nor a
  // divisor is used.
  core.set_Q(0);  // no rows: nothing to do
  EXPECT_NO_THROW(core.transform());
}

TEST_F(KernelFixture, TheClearingsReachRowsZeroToQMinusOneOfTheirColumnsOnly) {
  core.set_Q(16);
  // Filling each cell with 5 makes a clearing that goes too far as visible as one that stops
  // short.
  for (Table* table : {&core.C, &core.S, &core.C2, &core.S2})
    for (int row = 0; row < table->rows(); ++row)
      for (int column = 0; column < Table::columns; ++column) (*table)(row, column) = 5;
  core.clear_time_column();
  core.clear_second_tables();
  for (int row = 0; row <= 32; ++row) {
    // With Q = 16 rows 0 to 15 are cleared; row 16 is the first that must keep its 5.
    const float cleared = row < 16 ? 0.0f : 5.0f;
    for (const Table* table : {&core.C, &core.S}) {
      EXPECT_EQ((*table)(row, 1), cleared) << row;
      EXPECT_EQ((*table)(row, 2), 5.0f) << row;
    }
    for (const Table* table : {&core.C2, &core.S2}) {
      EXPECT_EQ((*table)(row, 0), 5.0f) << row;
      EXPECT_EQ((*table)(row, 1), cleared) << row;
      EXPECT_EQ((*table)(row, 2), cleared) << row;
    }
  }
}

// The wrappers on a script device: each ends at its C/R pause.
TEST(Wrappers, ForwardThenInverseReturnsTheTimeColumnAndLeavesRowQAlone) {
  float start_c[32], start_s[32];
  for (int I = 0; I < 32; ++I) {
    // Both C and S get nonzero values, so the sine cross terms are exercised in both directions.
    start_c[I] = std::sin(0.3f * I) + 0.1f * I;
    start_s[I] = I % 3 == 0 ? 0.25f : 0.0f;
  }
  const auto run = run_script(
      [&](console::Console& con) {
        DftCore core(con);
        for (int I = 0; I < 32; ++I) {
          core.C(I, 1) = start_c[I];
          core.S(I, 1) = start_s[I];
        }
        // Markers in row Q. The time column's 7 must survive both wrappers, while the frequency
        // column's are wiped by forward_transform, which clears rows 0 to 32 before computing 0 to
        // 31.
        core.C(32, 1) = 7;
        core.C(32, 2) = 7;
        core.S(32, 2) = 7;
        core.forward_transform();
        EXPECT_EQ(core.SRC, 1.0f);
        EXPECT_EQ(core.DST, 2.0f);
        EXPECT_EQ(core.DIV, 32.0f);
        EXPECT_EQ(core.SGN, -1.0f);
        EXPECT_EQ(core.C(32, 2), 0.0f);
        EXPECT_EQ(core.S(32, 2), 0.0f);
        // Works on the spectrum just computed. The forward pass has already divided by 32, so the
        // inverse divides by 1 and the original scale returns.
        core.inverse_transform();
        EXPECT_EQ(core.SRC, 2.0f);
        EXPECT_EQ(core.DST, 1.0f);
        EXPECT_EQ(core.DIV, 1.0f);
        EXPECT_EQ(core.SGN, 1.0f);
        for (int I = 0; I < 32; ++I) {
          // The angles reach 190 radians, so they carry rounding of about 1e-5.
          EXPECT_NEAR(core.C(I, 1), start_c[I], 3e-5f) << I;
          EXPECT_NEAR(core.S(I, 1), start_s[I], 3e-5f) << I;
        }
        EXPECT_EQ(core.C(32, 1), 7.0f);
      },
      "\n\n");
  EXPECT_EQ(run.result.status, 0) << run.result.message;
  ASSERT_EQ(run.snapshots.size(), 3u);
}

}  // namespace
}  // namespace dft
