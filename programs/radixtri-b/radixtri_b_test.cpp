/*
 * Plays scripted keys against the program and compares the screens captured on the way. A run
 * yields one snapshot at each wait for a key and a last one at the end, so the tests address
 * screens by fixed snapshot numbers. The menu goes to a shared check, while the spectrum rows are
 * matched against one constant listing in both passes.
 */
#include "radixtri_b.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "radix_screens.hpp"
#include "script_run.hpp"

namespace radixtri_b {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;

// Frequencies I and I + 8 on one line: half of each odd harmonic's
// amplitude 1/J^2 at J and again at 16 - J.
const std::vector<std::string> listing{
    " 0    ~0.00000     ~0.00000       8    ~0.00000     ~0.00000",
    " 1    +0.50000     ~0.00000       9    +0.01020     ~0.00000",
    " 2    ~0.00000     ~0.00000      10    ~0.00000     ~0.00000",
    " 3    +0.05556     ~0.00000      11    +0.02000     ~0.00000",
    " 4    ~0.00000     ~0.00000      12    ~0.00000     ~0.00000",
    " 5    +0.02000     ~0.00000      13    +0.05556     ~0.00000",
    " 6    ~0.00000     ~0.00000      14    ~0.00000     ~0.00000",
    " 7    +0.01020     ~0.00000      15    +0.50000     ~0.00000",
};

TEST(RadixtriB, MenuEntries) {
  // Key 0 is no menu entry, so the program waits at the menu a second time before key 2 ends it:
  // two waits and the end make three snapshots, and the menu is expected on each.
  const auto run = run_script(radixtri_b::run, "02");
  ASSERT_EQ(run.snapshots.size(), 3u);
  for (const auto& screen : run.snapshots)
    radix::testing::expect_main_menu(screen, {"1 = ANALYZE 7 COMPONENT TRIANGLE", "2 = EXIT"});
}

// The analysis goes straight to the listing: no message, no pause before it.
TEST(RadixtriB, EveryAnalysisListsTheSevenComponentSpectrum) {
  console::ScriptDevice device("1\n1\n2");
  // An analysis takes two clock readings, so the first pass shows .75 - .5 = .25 and the second 30
  // - 30 = 0.
  device.set_clock({0.5, 0.75, 30.0, 30.0});
  const auto run = run_script(radixtri_b::run, device);
  ASSERT_EQ(run.snapshots.size(), 6u);
  // The five keys give five waits; 0, 2 and 4 are at the menu, which leaves 1 and 3 for the
  // listings.
  for (int pass : {1, 3}) {
    const auto rows = trimmed_rows(run.snapshots[pass]);
    EXPECT_EQ(rows[0], "FREQ   F(COS)       F(SIN)       FREQ   F(COS)       F(SIN)");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], "");
    for (std::size_t i = 0; i < listing.size(); ++i)
      EXPECT_TRUE(row_matches(rows[3 + i], listing[i])) << "line " << i;
    EXPECT_EQ(rows[11], "");
    EXPECT_EQ(rows[12], pass == 1 ? "TIME = .25" : "TIME = 0");
    EXPECT_EQ(rows[13], "");
    EXPECT_EQ(rows[14], "");
    EXPECT_EQ(rows[15], "C/R TO CONTINUE:?");
  }
  radix::testing::expect_main_menu(run.snapshots[2], {"1 = ANALYZE 7 COMPONENT TRIANGLE", "2 = EXIT"});
}

}  // namespace
}  // namespace radixtri_b
