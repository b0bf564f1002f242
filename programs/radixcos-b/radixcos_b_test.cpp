/*
 * Runs the program from scripted keys and clock readings and checks its menu and listing screens,
 * including a repeated analysis.
 */
#include "radixcos_b.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "radix_screens.hpp"
#include "script_run.hpp"

namespace radixcos_b {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;

TEST(RadixcosB, MenuEntriesAndOtherKeys) {
  // The unlisted 7 brings the menu up again and 2 leaves it; the third snapshot is the final
  // screen.
  const auto run = run_script(radixcos_b::run, "72");
  ASSERT_EQ(run.snapshots.size(), 3u);
  for (const auto& screen : run.snapshots)
    radix::testing::expect_main_menu(screen, {"1 = ANALYZE COS COMPONENT TRIANGLE", "2 = EXIT"});
  EXPECT_EQ(run.result.status, 0);
}

TEST(RadixcosB, OneColumnListingOfNineFrequencies) {
  // A harmonic of amplitude 1/J^2 splits evenly between K and 8 - K: 1/2 at 1 and 7, 1/18 =
  // 0.05556 at 3 and 5.
  const std::vector<std::string> listing{
      " 0       ~0.00000     ~0.00000", " 1       +0.50000     ~0.00000", " 2       ~0.00000     ~0.00000",
      " 3       +0.05556     ~0.00000", " 4       ~0.00000     ~0.00000", " 5       +0.05556     ~0.00000",
      " 6       ~0.00000     ~0.00000", " 7       +0.50000     ~0.00000", " 8       +0.00000     +0.00000",
  };
  console::ScriptDevice device("1\n1\n2");
  // Each analysis takes two readings: 7.75 - 7.5 gives .25, and 8.0 - 8.0 gives 0.
  device.set_clock({7.5, 7.75, 8.0, 8.0});
  const auto run = run_script(radixcos_b::run, device);
  ASSERT_EQ(run.snapshots.size(), 6u);
  // Snapshots 1 and 3 are the listings; the menus stand at 0, 2 and 4.
  for (int pass : {1, 3}) {
    const auto rows = trimmed_rows(run.snapshots[pass]);
    EXPECT_EQ(rows[0], "FREQ      F(COS)       F(SIN)");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], "");
    for (std::size_t k = 0; k < listing.size(); ++k)
      EXPECT_TRUE(row_matches(rows[3 + k], listing[k])) << "frequency " << k;
    EXPECT_EQ(rows[12], "");
    EXPECT_EQ(rows[13], pass == 1 ? "TIME = .25" : "TIME = 0");
    EXPECT_EQ(rows[14], "");
    EXPECT_EQ(rows[15], "");
    EXPECT_EQ(rows[16], "C/R TO CONTINUE:?");
    EXPECT_EQ(rows[17], "");
  }
}

}  // namespace
}  // namespace radixcos_b
