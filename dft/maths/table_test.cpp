// The table type: its shape, its checked indices and its one-column form.

#include "table.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace dft {
namespace {

TEST(Table, CellsStartAtZeroAndEveryIndexOutsideTheShapeStopsTheProgram) {
  Table C(32);
  EXPECT_EQ(C.rows(), 33);
  EXPECT_EQ(C.columns(), 3);
  C(32, 2) = 7;
  EXPECT_EQ(C(32, 2), 7.0f);
  EXPECT_EQ(C(0, 0), 0.0f);
  EXPECT_EQ(C.column_data(2)[32], 7.0f);
  for (auto [row, column] : {std::pair{33, 0}, std::pair{-1, 1}, std::pair{0, 3}, std::pair{0, -1}})
    EXPECT_THROW(C(row, column), std::out_of_range) << row << ", " << column;
  // A table of three columns is never read as a list.
  EXPECT_THROW(C(0), std::logic_error);
}

TEST(Table, AOneColumnTableIsAListReadByItsRow) {
  Table Y(16, 1);
  EXPECT_EQ(Y.rows(), 17);
  Y(16) = 0.5f;
  EXPECT_EQ(Y(16, 0), 0.5f);
  EXPECT_EQ(Y(15), 0.0f);
  EXPECT_THROW(Y(17), std::out_of_range);
  EXPECT_THROW(Y(0, 1), std::out_of_range);
}

}  // namespace
}  // namespace dft
