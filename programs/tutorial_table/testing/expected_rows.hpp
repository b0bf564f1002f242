#pragma once
// For the tests of the tutorial programs: the rows their tables should show,
// written out from the layout, never from the code that prints them.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "script_device.hpp"
#include "script_run.hpp"

namespace tutorial::testing {

inline constexpr std::string_view spectrum_heading = "FREQ    F(COS)      F(SIN)      Y(COS)      Y(SIN)";

// A table line: the row number in free format (" 3 ", " 12 "), four spaces,
// then each value's 8 characters and four spaces.
inline std::string table_row(int index, std::initializer_list<std::string_view> values) {
  std::string row(1, ' ');
  row += std::to_string(index);
  row += "     ";
  for (std::string_view value : values) {
    row += value;
    row += "    ";
  }
  return row;
}

// The spectrum table of the wave of odd cosine harmonics 1, 3, 5, 7 with
// amplitudes 1/K², frequencies 0 to 15: the transform shows each amplitude
// halved at K and again at 16 - K. Sums that are zero only in exact
// arithmetic may show either sign; the amplitude columns are exact.
inline std::array<std::string, 16> odd_harmonics_spectrum_rows() {
  std::array<std::string_view, 16> fcos, ycos;
  fcos.fill("~0.00000");
  ycos.fill(" 0.00000");
  fcos[1] = fcos[15] = " 0.50000";
  fcos[3] = fcos[13] = " 0.05556";
  fcos[5] = fcos[11] = " 0.02000";
  fcos[7] = fcos[9] = " 0.01020";
  ycos[1] = " 1.00000";
  ycos[3] = " 0.11111";
  ycos[5] = " 0.04000";
  ycos[7] = " 0.02041";
  std::array<std::string, 16> rows;
  for (int k = 0; k <= 15; ++k) {
    const auto K = static_cast<std::size_t>(k);
    rows[K] = table_row(k, {fcos[K], "~0.00000", ycos[K], " 0.00000"});
  }
  return rows;
}

// Rows 1 to 4 of a table screen whose heading stands on row 3.
inline void expect_heading_on_row_3(const console::Snapshot& screen, std::string_view heading) {
  const auto rows = console::testing::trimmed_rows(screen);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], heading);
  EXPECT_EQ(rows[3], "");
}

}  // namespace tutorial::testing
