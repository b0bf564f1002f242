#pragma once
// For the tests of the theorem programs: reading a row of the DFT
// core's two-half table back into its two indices and four values, with the
// layout checked character by character, so that the values can be compared
// with the ones the theorems predict to a stated tolerance.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace dft::testing {

struct TableRow {
  int left_index = 0;
  std::array<float, 2> left{};   // the two values of left_index
  int right_index = 0;
  std::array<float, 2> right{};  // the two values of right_index
};

// Where each part of a row stands: "##" and five spaces, two fields of
// "+###.#####" each followed by four spaces, "##" and four spaces, two more
// fields.
inline constexpr std::size_t left_index_at = 0;
inline constexpr std::array<std::size_t, 2> left_fields_at{7, 21};
inline constexpr std::size_t right_index_at = 35;
inline constexpr std::array<std::size_t, 2> right_fields_at{41, 55};
inline constexpr std::size_t field_width = 10;
inline constexpr std::size_t row_width = 69;

// One "+###.#####" field: blanks, a sign, digits, a point, five decimals.
inline std::optional<float> read_field(std::string_view field) {
  std::size_t at = field.find_first_not_of(' ');
  if (at == std::string_view::npos || (field[at] != '+' && field[at] != '-')) return std::nullopt;
  const std::size_t point = field.find('.');
  if (point == std::string_view::npos || point <= at + 1 || field.size() - point != 6) return std::nullopt;
  for (std::size_t i = at + 1; i < field.size(); ++i)
    if (i != point && (field[i] < '0' || field[i] > '9')) return std::nullopt;
  return std::strtof(std::string(field).c_str(), nullptr);
}

inline std::optional<int> read_index(std::string_view field) {
  if (field[1] < '0' || field[1] > '9' || (field[0] != ' ' && (field[0] < '0' || field[0] > '9')))
    return std::nullopt;
  return std::atoi(std::string(field).c_str());
}

// The row as the screen shows it (80 characters, trailing blanks kept), or
// nothing when it does not have the table's layout.
inline std::optional<TableRow> read_table_row(std::string_view row) {
  if (row.size() < row_width) return std::nullopt;
  for (std::size_t i = row_width; i < row.size(); ++i)
    if (row[i] != ' ') return std::nullopt;
  std::string blanks_expected(row_width, ' ');
  auto claim = [&](std::size_t at, std::size_t width) { blanks_expected.replace(at, width, width, 'x'); };
  claim(left_index_at, 2);
  claim(right_index_at, 2);
  for (std::size_t at : left_fields_at) claim(at, field_width);
  for (std::size_t at : right_fields_at) claim(at, field_width);
  for (std::size_t i = 0; i < row_width; ++i)
    if (blanks_expected[i] == ' ' && row[i] != ' ') return std::nullopt;

  TableRow parsed;
  const auto left_index = read_index(row.substr(left_index_at, 2));
  const auto right_index = read_index(row.substr(right_index_at, 2));
  if (!left_index || !right_index) return std::nullopt;
  parsed.left_index = *left_index;
  parsed.right_index = *right_index;
  for (std::size_t f = 0; f < 2; ++f) {
    const auto left = read_field(row.substr(left_fields_at[f], field_width));
    const auto right = read_field(row.substr(right_fields_at[f], field_width));
    if (!left || !right) return std::nullopt;
    parsed.left[f] = *left;
    parsed.right[f] = *right;
  }
  return parsed;
}

// The first and second value of every index 0 to Q-1 of a table whose Q/2
// rows start at first_row of the screen, read through `row_text(r)`.
template <typename RowText>
::testing::AssertionResult read_table(RowText row_text, int first_row, int q, std::array<float, 32>& first,
                                      std::array<float, 32>& second) {
  for (int k = 0; k < q / 2; ++k) {
    const std::string text = row_text(first_row + k);
    const auto row = read_table_row(text);
    if (!row) return ::testing::AssertionFailure() << "row " << first_row + k << " is not a table row: [" << text << "]";
    if (row->left_index != k || row->right_index != q / 2 + k)
      return ::testing::AssertionFailure() << "row " << first_row + k << " has indices " << row->left_index << " and "
                                           << row->right_index;
    first[static_cast<std::size_t>(k)] = row->left[0];
    second[static_cast<std::size_t>(k)] = row->left[1];
    first[static_cast<std::size_t>(q / 2 + k)] = row->right[0];
    second[static_cast<std::size_t>(q / 2 + k)] = row->right[1];
  }
  return ::testing::AssertionSuccess();
}

}  // namespace dft::testing
