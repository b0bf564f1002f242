// The spectrum tables in both forms and the reconstruction table.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dft_core.hpp"
#include "script_run.hpp"

namespace dft {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;

constexpr const char* cosine_heading = "FREQ    F(COS)      F(SIN)      FREQ     F(COS)    F(SIN)";
constexpr const char* polar_heading = "FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)";

// One table row as the layout describes it: the index in two places and
// five spaces, two values of ten places and four spaces each, the index
// half a period on in two places and four spaces, and its two values.
std::string table_row(int left, const char* c1, const char* s1, int right, const char* c2, const char* s2) {
  char row[128];
  std::snprintf(row, sizeof row, "%2d     %10s    %10s    %2d    %10s    %10s", left, c1, s1, right, c2, s2);
  return row;
}

// The screen a forward transform of a 32-point impulse leaves at its pause.
console::Snapshot impulse_spectrum_screen(std::string_view form, bool blank_after_polar_heading = false) {
  const auto run = run_script(
      [&](console::Console& con) {
        CoreLayout layout;
        layout.table.blank_line_after_polar_heading = blank_after_polar_heading;
        DftCore core(con, layout);
        core.set_FORM(form);
        core.C(0, 1) = 32;
        core.forward_transform();
        if (form == "P") {
          for (int K = 0; K < 32; ++K) EXPECT_EQ(core.C(K, 2), 1.0f);  // converted in place
        }
      },
      "\n");
  EXPECT_EQ(run.result.status, 0) << run.result.message;
  return run.snapshots.at(0);
}

TEST(SpectrumTable, ImpulseInCosineSineFormShowsOneAndZeroOnSixteenRows) {
  const console::Snapshot screen = impulse_spectrum_screen("");
  const auto rows = trimmed_rows(screen);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], cosine_heading);
  EXPECT_EQ(rows[3], "");
  for (int K = 0; K < 16; ++K)
    EXPECT_TRUE(row_matches(screen.row(5 + K), table_row(K, "+1.00000", "+0.00000", 16 + K, "+1.00000", "+0.00000")));
  EXPECT_EQ(rows[20], "");
  EXPECT_EQ(rows[21], "C/R TO CONTINUE?");
}

TEST(SpectrumTable, ImpulseInPolarFormHasItsFirstRowRightUnderTheHeading) {
  const console::Snapshot screen = impulse_spectrum_screen("P");
  EXPECT_EQ(trimmed_rows(screen)[2], polar_heading);
  // The row exactly as it stands, 69 characters with its trailing spaces.
  EXPECT_EQ(screen.row(4).substr(0, 70),
            " 0       +1.00000      +0.00000    16      +1.00000      +0.00000     ");
  for (int K = 0; K < 16; ++K)
    EXPECT_TRUE(row_matches(screen.row(4 + K), table_row(K, "+1.00000", "+0.00000", 16 + K, "+1.00000", "+0.00000")));
  EXPECT_EQ(trimmed_rows(screen)[19], "");
  EXPECT_EQ(trimmed_rows(screen)[20], "C/R TO CONTINUE?");
}

TEST(SpectrumTable, AProgramMayLeaveAnEmptyLineUnderThePolarHeading) {
  const console::Snapshot screen = impulse_spectrum_screen("P", true);
  EXPECT_EQ(trimmed_rows(screen)[2], polar_heading);
  EXPECT_EQ(trimmed_rows(screen)[3], "");
  EXPECT_TRUE(row_matches(screen.row(5), table_row(0, "+1.00000", "+0.00000", 16, "+1.00000", "+0.00000")));
}

TEST(SpectrumTable, TheReconstructionShowsTheTimeColumnUnconvertedEvenInPolarForm) {
  const auto run = run_script(
      [](console::Console& con) {
        DftCore core(con);
        core.set_FORM("P");
        core.C(0, 1) = 2;
        core.C(1, 1) = -1;
        core.forward_transform();
        // Back to the rectangular spectrum, as a program that reconstructs must.
        core.set_FORM("");
        core.forward_transform();
        core.set_FORM("P");
        core.inverse_transform();
        EXPECT_NEAR(core.C(1, 1), -1.0f, 1e-5f);
      },
      "\n\n\n");
  ASSERT_EQ(run.snapshots.size(), 4u);
  const console::Snapshot& screen = run.snapshots[2];
  const auto rows = trimmed_rows(screen);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "                       RECONSTRUCTION");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], " T                              T");
  EXPECT_EQ(rows[4], "");
  EXPECT_TRUE(row_matches(screen.row(6), table_row(0, "+2.00000", "~0.00000", 16, "~0.00000", "~0.00000")));
  EXPECT_TRUE(row_matches(screen.row(7), table_row(1, "-1.00000", "~0.00000", 17, "~0.00000", "~0.00000")));
  EXPECT_TRUE(row_matches(screen.row(21), table_row(15, "~0.00000", "~0.00000", 31, "~0.00000", "~0.00000")));
  EXPECT_EQ(rows[21], "");
  EXPECT_EQ(rows[22], "C/R TO CONTINUE?");
}

TEST(SpectrumTable, OnePointPrintsNoRows) {
  const auto run = run_script(
      [](console::Console& con) {
        DftCore core(con);
        core.set_Q(1);
        core.C(0, 1) = 1;
        core.forward_transform();
      },
      "\n");
  const auto rows = trimmed_rows(run.snapshots.at(0));
  EXPECT_EQ(rows[2], cosine_heading);
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], "C/R TO CONTINUE?");
}

TEST(SpectrumTable, ThreeDigitIndicesTakeTheOverflowMarkerAndPushTheirRowsRight) {
  const std::string ones = "  +1.00000      +0.00000    ";
  struct Case {
    int Q;
    std::string last_row, row_ten;
  };
  // The table scrolls; its last rows stand above the empty line and the pause.
  for (const Case& c : {Case{256, "%127     " + ones + "%255    " + ones, "%115     " + ones + "%243    " + ones},
                        Case{200, "99     " + ones + "%199    " + ones, "87     " + ones + "%187    " + ones}}) {
    const auto run = run_script(
        [&](console::Console& con) {
          DftCore core(con, {}, 256);
          core.set_Q(static_cast<float>(c.Q));
          core.C(0, 1) = core.Q();
          core.forward_transform();
        },
        "\n");
    const console::Snapshot& screen = run.snapshots.at(0);
    EXPECT_TRUE(row_matches(screen.row(22), c.last_row)) << c.Q;
    EXPECT_TRUE(row_matches(screen.row(10), c.row_ten)) << c.Q;
    EXPECT_EQ(trimmed_rows(screen)[22], "");
    EXPECT_EQ(trimmed_rows(screen)[23], "C/R TO CONTINUE?");
  }
}

// A time table in polar form is converted only in a program whose layout
// asks for it; the cosine/sine form never converts it.
TEST(SpectrumTable, ATimeTableIsConvertedOnlyInPolarFormAndWhereTheLayoutSaysSo) {
  struct Case {
    std::string_view form;
    bool polar_time_table;
    const char* c0;
    const char* s0;
  };
  for (const Case& c : {Case{"P", true, "+2.00000", "+180.00000"}, Case{"P", false, "-2.00000", "+0.00000"},
                        Case{"", true, "-2.00000", "+0.00000"}}) {
    const auto run = run_script(
        [&](console::Console& con) {
          CoreLayout layout;
          layout.table.polar_time_table = c.polar_time_table;
          DftCore core(con, layout);
          core.set_FORM(c.form);
          core.C(0, time_column) = -2;
          core.print_time_table();
        },
        "\n");
    const console::Snapshot& screen = run.snapshots.at(0);
    EXPECT_EQ(trimmed_rows(screen)[0], " T                              T");
    EXPECT_TRUE(row_matches(screen.row(3), table_row(0, c.c0, c.s0, 16, "+0.00000", "+0.00000")))
        << c.form << " " << c.polar_time_table;
  }
}

}  // namespace
}  // namespace dft
