#include "radixtri_c.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binary_run.hpp"
#include "radix_screens.hpp"
#include "script_run.hpp"

namespace radixtri_c {
namespace {

using console::testing::run_script;
using radix::testing::at_key_wait;
using radix::testing::expect_main_menu;

const std::vector<std::string> menu{"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = EXIT"};

// The frame, the engine and the listing are radixtri-a's (tested there and
// with the frame); this program differs only in its menu.
TEST(RadixtriC, OnlyKeyTwoEndsTheProgram) {
  const auto run = run_script(radixtri_c::run, "4\n3x02");
  for (int wait = 0; wait <= 3; ++wait) {
    const auto* screen = at_key_wait(run, wait);
    ASSERT_NE(screen, nullptr);
    expect_main_menu(*screen, menu);
  }
  EXPECT_EQ(run.result.status, 0);
}

}  // namespace
}  // namespace radixtri_c
