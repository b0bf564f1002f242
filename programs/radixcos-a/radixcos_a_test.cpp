#include "radixcos_a.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "radix_screens.hpp"
#include "script_run.hpp"

namespace radixcos_a {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;

// Frequencies K and K + 4 on one line; '~' is a zero's sign that may come
// out either way, a '+' before an exact zero is required.
const std::vector<std::string> listing{
    " 0     ~0.00000     +0.00000     4     ~0.00000     ~0.00000",
    " 1     +0.50000     ~0.00000     5     +0.05556     ~0.00000",
    " 2     ~0.00000     ~0.00000     6     ~0.00000     ~0.00000",
    " 3     +0.05556     ~0.00000     7     +0.50000     ~0.00000",
    " 4     ~0.00000     ~0.00000     8     +0.00000     +0.00000",
};

void expect_analysis_screen(const console::Snapshot& screen) {
  const auto rows = trimmed_rows(screen);
  EXPECT_EQ(rows[0], "FREQ    F(COS)       F(SIN)     FREQ    F(C0S)       F(SIN)");
  EXPECT_EQ(rows[1], "");
  for (std::size_t k = 0; k < listing.size(); ++k)
    EXPECT_TRUE(row_matches(rows[2 + k], listing[k])) << "line for K = " << k;
  EXPECT_EQ(rows[7], "");
  // The pause stands on the time's line, after the six spaces.
  EXPECT_EQ(rows[8], "TIME = .25       C/R TO CONTINUE:?");
  EXPECT_EQ(screen.cursor_row, 9);
  EXPECT_EQ(screen.cursor_column, 36);
  for (std::size_t row = 9; row < rows.size(); ++row) EXPECT_EQ(rows[row], "");
}

TEST(RadixcosA, MenuEntries) {
  const auto run = run_script(radixcos_a::run, "2");
  ASSERT_EQ(run.snapshots.size(), 2u);
  radix::testing::expect_main_menu(run.snapshots[0], {"1 = ANALYZE COS COMPONENT TRIANGLE", "2 = EXIT"});
  // The exit leaves the menu on the screen.
  EXPECT_EQ(trimmed_rows(run.last()), trimmed_rows(run.snapshots[0]));
  EXPECT_EQ(run.result.status, 0);
}

TEST(RadixcosA, ListingOfTheHalfSumsWithTheTimeBesideThePause) {
  console::ScriptDevice device("1\n2");
  device.set_clock({3600.0, 3600.25});
  const auto run = run_script(radixcos_a::run, device);
  ASSERT_EQ(run.snapshots.size(), 4u);
  expect_analysis_screen(run.snapshots[1]);
  radix::testing::expect_main_menu(run.snapshots[2], {"1 = ANALYZE COS COMPONENT TRIANGLE", "2 = EXIT"});
}

// The sums accumulate; cleared before each analysis, a second run lists
// the same values, FS(0) exactly 0 included.
TEST(RadixcosA, SecondAnalysisGivesTheSameListing) {
  console::ScriptDevice device("1\n1\n2");
  device.set_clock({10.0, 10.25, 20.0, 20.25});
  const auto run = run_script(radixcos_a::run, device);
  ASSERT_EQ(run.snapshots.size(), 6u);
  expect_analysis_screen(run.snapshots[1]);
  expect_analysis_screen(run.snapshots[3]);
  EXPECT_EQ(trimmed_rows(run.snapshots[1]), trimmed_rows(run.snapshots[3]));
}

TEST(RadixcosA, OtherKeysShowTheMenuAgain) {
  const auto run = run_script(radixcos_a::run, "30a \n2");
  ASSERT_EQ(run.snapshots.size(), 7u);
  for (const auto& screen : run.snapshots)
    radix::testing::expect_main_menu(screen, {"1 = ANALYZE COS COMPONENT TRIANGLE", "2 = EXIT"});
}

}  // namespace
}  // namespace radixcos_a
