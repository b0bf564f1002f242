// The core's start-up, its clearings and the engine's two wrappers; the
// kernel itself is tested in dft_maths.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "dft_core.hpp"
#include "script_device.hpp"
#include "script_run.hpp"

namespace dft {
namespace {

using console::testing::run_script;

// A core whose screens no test looks at, for its state alone.
struct CoreFixture : ::testing::Test {
  console::ScriptDevice device;
  console::Console con{device};
  DftCore core{con};

  // The cells of C and S, and of C2 and S2.
  using Cell = float& (DftCore::*)(int, int);
  static constexpr Cell C_and_S[] = {&DftCore::C, &DftCore::S};
  static constexpr Cell C2_and_S2[] = {&DftCore::C2, &DftCore::S2};
  static constexpr Cell cells[] = {&DftCore::C, &DftCore::S, &DftCore::C2, &DftCore::S2};
};

TEST_F(CoreFixture, StartUpMakesTablesOfThirtyThreeRowsAndTheAngleStep) {
  EXPECT_EQ(core.Q(), 32.0f);
  EXPECT_EQ(core.PI, 3.14159274f);
  EXPECT_EQ(core.K1(), 0.19634955f);
  EXPECT_EQ(core.table_rows(), 33);
  // Row 32 is the last of all four tables; row 33 lies outside them.
  for (Cell cell : cells) {
    EXPECT_EQ((core.*cell)(32, 2), 0.0f);
    EXPECT_THROW((core.*cell)(33, 2), std::out_of_range);
  }
  EXPECT_EQ(core.FORM(), "");
  core.set_Q(16);
  EXPECT_EQ(core.K1(), 0.39269909f);
  core.set_Q(64);
  EXPECT_EQ(core.K1(), 0.098174773f);
  core.set_Q(256);
  EXPECT_EQ(core.K1(), 0.024543693f);
}

TEST_F(CoreFixture, TheClearingsReachRowsZeroToQMinusOneOfTheirColumnsOnly) {
  core.set_Q(16);
  for (Cell cell : cells)
    for (int row = 0; row < core.table_rows(); ++row)
      for (int column = 0; column < 3; ++column) (core.*cell)(row, column) = 5;
  core.clear_time_column();
  core.clear_second_tables();
  for (int row = 0; row <= 32; ++row) {
    const float cleared = row < 16 ? 0.0f : 5.0f;
    for (Cell cell : C_and_S) {
      EXPECT_EQ((core.*cell)(row, 1), cleared) << row;
      EXPECT_EQ((core.*cell)(row, 2), 5.0f) << row;
    }
    for (Cell cell : C2_and_S2) {
      EXPECT_EQ((core.*cell)(row, 0), 5.0f) << row;
      EXPECT_EQ((core.*cell)(row, 1), cleared) << row;
      EXPECT_EQ((core.*cell)(row, 2), cleared) << row;
    }
  }
}

// The wrappers on a script device: each ends at its C/R pause.
TEST(Wrappers, ForwardThenInverseReturnsTheTimeColumnAndLeavesRowQAlone) {
  float start_c[32], start_s[32];
  for (int I = 0; I < 32; ++I) {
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
        core.C(32, 1) = 7;
        core.C(32, 2) = 7;
        core.S(32, 2) = 7;
        core.forward_transform();
        EXPECT_EQ(core.settings().source_column, 1);
        EXPECT_EQ(core.settings().destination_column, 2);
        EXPECT_EQ(core.settings().divisor, 32.0f);
        EXPECT_EQ(core.settings().sine_sign, -1.0f);
        EXPECT_EQ(core.C(32, 2), 0.0f);
        EXPECT_EQ(core.S(32, 2), 0.0f);
        core.inverse_transform();
        EXPECT_EQ(core.settings().source_column, 2);
        EXPECT_EQ(core.settings().destination_column, 1);
        EXPECT_EQ(core.settings().divisor, 1.0f);
        EXPECT_EQ(core.settings().sine_sign, 1.0f);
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
