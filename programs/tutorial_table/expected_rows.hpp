#pragma once
// For the tests of recontab and shapegen: the rows their tables should show,
// written out from the layout, never from the code that prints them.

#include <gtest/gtest.h>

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

// Rows 1 to 4 of a table screen whose heading stands on row 3.
inline void expect_heading_on_row_3(const console::Snapshot& screen, std::string_view heading) {
  const auto rows = console::testing::trimmed_rows(screen);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], heading);
  EXPECT_EQ(rows[3], "");
}

}  // namespace tutorial::testing
