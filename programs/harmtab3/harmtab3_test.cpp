#include "harmtab3.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "script_run.hpp"

namespace harmtab3 {
namespace {

using console::testing::run_script;
using console::testing::trimmed_rows;

// The four columns of the table as printed, frequencies 0 to 15.
struct Table {
  std::array<std::array<float, 4>, 16> value{};
  float fcos(int k) const { return value[static_cast<std::size_t>(k)][0]; }
  float fsin(int k) const { return value[static_cast<std::size_t>(k)][1]; }
  float ycos(int k) const { return value[static_cast<std::size_t>(k)][2]; }
  float ysin(int k) const { return value[static_cast<std::size_t>(k)][3]; }
};

Table read_table(const console::Snapshot& snapshot) {
  Table table;
  for (int k = 0; k <= 15; ++k) {
    const std::string row = snapshot.row(5 + k);
    const std::size_t first = k < 10 ? 7 : 8;
    for (std::size_t column = 0; column < 4; ++column)
      table.value[static_cast<std::size_t>(k)][column] = std::stof(row.substr(first + 12 * column, 8));
  }
  return table;
}

// The printed values carry five decimals: each may be off by half a unit of
// the last place, and a halved amplitude by a little more.
constexpr float tolerance = 1.5e-5f;

void expect_relations(const Table& t) {
  EXPECT_NEAR(t.fcos(0), t.ycos(0), tolerance);
  EXPECT_NEAR(t.fcos(8), t.ycos(8), tolerance);
  EXPECT_NEAR(t.fsin(0), 0.0f, tolerance);
  EXPECT_NEAR(t.fsin(8), 0.0f, tolerance);
  for (int k = 1; k <= 7; ++k) {
    EXPECT_NEAR(t.fcos(k), t.ycos(k) / 2, tolerance) << k;
    EXPECT_NEAR(t.fcos(16 - k), t.ycos(k) / 2, tolerance) << k;
    EXPECT_NEAR(t.fsin(k), t.ysin(k) / 2, tolerance) << k;
    EXPECT_NEAR(t.fsin(16 - k), -t.ysin(k) / 2, tolerance) << k;
  }
  for (int k = 0; k <= 8; ++k) {
    EXPECT_GE(t.ycos(k), 0.0f);
    EXPECT_LT(t.ycos(k), 1.0f);
  }
  for (int k = 9; k <= 15; ++k) {
    EXPECT_EQ(t.ycos(k), 0.0f);
    EXPECT_EQ(t.ysin(k), 0.0f);
  }
}

TEST(Harmtab3, ComputedSumsMatchTheRandomAmplitudesInEveryRepetition) {
  const auto run = run_script(harmtab3::run, "YN");
  ASSERT_EQ(run.snapshots.size(), 3u);
  const Table first = read_table(run.snapshots[0]);
  const Table second = read_table(run.snapshots[1]);
  expect_relations(first);
  expect_relations(second);
  EXPECT_NE(first.ycos(0), second.ycos(0));  // every repetition draws new amplitudes
  EXPECT_NE(first.ysin(8), second.ysin(8));
}

// The amplitudes are drawn in turn, cosine then sine for each harmonic 0 to
// 8, and the second run goes on where the first stopped.
TEST(Harmtab3, AmplitudesAreTheRandomDrawsInTurnCosineFirst) {
  RandomSource source;
  const auto run = run_script(harmtab3::run, "YN");
  ASSERT_EQ(run.snapshots.size(), 3u);
  for (std::size_t pass = 0; pass < 2; ++pass) {
    const Table table = read_table(run.snapshots[pass]);
    for (int k = 0; k <= 8; ++k) {
      SCOPED_TRACE(testing::Message() << "run " << pass + 1 << ", harmonic " << k);
      EXPECT_NEAR(table.ycos(k), source.next(), 5e-6f);
      EXPECT_NEAR(table.ysin(k), source.next(), 5e-6f);
    }
  }
}

TEST(Harmtab3, EveryStartOfTheProgramRepeatsTheSameAmplitudes) {
  const auto one = run_script(harmtab3::run, "N");
  const auto two = run_script(harmtab3::run, "N");
  EXPECT_EQ(trimmed_rows(one.snapshots[0]), trimmed_rows(two.snapshots[0]));
}

TEST(RandomSource, GivesValuesFromZeroUpToButNotIncludingOne) {
  RandomSource source;
  float smallest = 1.0f;
  float largest = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float value = source.next();
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  EXPECT_GE(smallest, 0.0f);
  EXPECT_LT(smallest, 0.001f);
  EXPECT_LT(largest, 1.0f);
  EXPECT_GT(largest, 0.999f);
}

}  // namespace
}  // namespace harmtab3
