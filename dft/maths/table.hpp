#pragma once
// A table of single-precision values with rows 0 to last_row and columns 0
// to 2, as the DFT programs and shapegen create them once at start-up (C, S,
// C2, S2). An index outside the table stops the program instead of reaching
// memory it does not own.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace dft {

class Table {
 public:
  static constexpr int columns = 3;

  explicit Table(int last_row)
      : rows_(last_row + 1), values_(static_cast<std::size_t>((last_row + 1) * columns), 0.0f) {}

  float& operator()(int row, int column) { return values_[checked_index(row, column)]; }
  float operator()(int row, int column) const { return values_[checked_index(row, column)]; }

  int rows() const { return rows_; }
  // The rows of one column, contiguous, for loops that have checked their bounds.
  float* column_data(int column) { return values_.data() + checked_index(0, column); }
  const float* column_data(int column) const { return values_.data() + checked_index(0, column); }

 private:
  std::size_t checked_index(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns)
      throw std::out_of_range("table index (" + std::to_string(row) + ", " + std::to_string(column) +
                              ") outside rows 0 to " + std::to_string(rows_ - 1) + ", columns 0 to 2");
    return static_cast<std::size_t>(column * rows_ + row);
  }

  int rows_;
  std::vector<float> values_;  // column after column
};

}  // namespace dft
