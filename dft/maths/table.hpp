#pragma once
// The suite's one table type: single-precision values with rows 0 to
// last_row and columns 0 to 2, as the DFT programs and shapegen create C, S,
// C2 and S2 once at start-up; or with one column, a list such as the
// tutorial programs' Y(I) and FCOS(K). An index outside the table stops the
// program instead of reaching memory it does not own.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace dft {

class Table {
 public:
  explicit Table(int last_row, int columns = 3)
      : rows_(last_row + 1), columns_(columns), values_(static_cast<std::size_t>((last_row + 1) * columns), 0.0f) {}

  float& operator()(int row, int column) { return values_[checked_index(row, column)]; }
  float operator()(int row, int column) const { return values_[checked_index(row, column)]; }
  // A table of one column is read as a list, by its row alone.
  float& operator()(int row) { return values_[checked_list_index(row)]; }
  float operator()(int row) const { return values_[checked_list_index(row)]; }

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // The rows of one column, contiguous, for loops that have checked their bounds.
  float* column_data(int column) { return values_.data() + checked_index(0, column); }
  const float* column_data(int column) const { return values_.data() + checked_index(0, column); }

 private:
  std::size_t checked_index(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
      throw std::out_of_range("table index (" + std::to_string(row) + ", " + std::to_string(column) +
                              ") outside rows 0 to " + std::to_string(rows_ - 1) + ", columns 0 to " +
                              std::to_string(columns_ - 1));
    return static_cast<std::size_t>(column * rows_ + row);
  }
  std::size_t checked_list_index(int row) const {
    if (columns_ != 1) throw std::logic_error("a table of " + std::to_string(columns_) + " columns read as a list");
    return checked_index(row, 0);
  }

  int rows_;
  int columns_;
  std::vector<float> values_;  // column after column
};

}  // namespace dft
