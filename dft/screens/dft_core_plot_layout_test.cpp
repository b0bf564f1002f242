// A program's polar spectrum and its own lower scale texts, given to the
// core's plot as data.

#include <gtest/gtest.h>

#include "dft_core.hpp"
#include "script_run.hpp"

namespace dft {
namespace {

TEST(PlotVariants, APolarSpectrumAndAProgramsScaleTextsReplaceOnlyWhatTheyName) {
  const auto run = console::testing::run_script(
      [](console::Console& con) {
        // One text of its own on the lower panel; an empty text leaves its row blank.
        CoreLayout layout;
        layout.plot.scale_texts[2] = {12, "OWN"};
        layout.plot.scale_texts[3] = {17, ""};
        DftCore core(con, layout);
        // A spectrum already turned into magnitude and phase.
        core.set_FORM("P");
        core.C(3, frequency_column) = 1.0f;    // magnitude 1
        core.S(3, frequency_column) = 90.0f;   // phase 90, not a sine part
        core.plot_panels();
      },
      "\n");
  ASSERT_EQ(run.result.status, 0) << run.result.message;
  const console::PlotSurface& plot = *run.snapshots.at(0).plot;
  // Magnitude 1 at x = 56.25: 9.375 pixels above the base line.
  int dots_in_column = 0;
  for (int y = 0; y < 155; ++y) dots_in_column += plot.pixel(1, 56, y) == 15;
  EXPECT_EQ(plot.pixel(1, 56, 146), 15);
  EXPECT_EQ(dots_in_column, 1);
  // The upper numbers and the ticks stay the core's.
  EXPECT_EQ(plot.row_text(1, 1).substr(0, 5), "  16 ");
  EXPECT_EQ(plot.row_text(1, 6).substr(0, 4), "  8 ");
  EXPECT_EQ(plot.row_text(1, 12).substr(0, 5), " OWN ");
  EXPECT_EQ(plot.row_text(1, 17), std::string(80, ' '));
  for (int y : {5, 80, 160, 235}) EXPECT_EQ(plot.pixel(1, 5, y), 9) << y;
}

}  // namespace
}  // namespace dft
