#pragma once
// For the tests of the theorem programs: reading a row of the DFT
// core's two-half table back into its two indices and four values, with the
// layout checked character by character, so that the values can be compared
// with the ones the theorems predict to a stated tolerance.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

namespace dft::testing {

struct TableRow {
  int left_index = 0;
  std::array<double, 2> left{};  // the two values of left_index
  std::array<std::string, 2> left_text;  // as printed, without the blanks before them
  int right_index = 0;
  std::array<double, 2> right{};  // the two values of right_index
  std::array<std::string, 2> right_text;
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

// A value with five decimals: a sign where `sign` asks for one ('+' or '-'
// required, or optional '-'), digits, a point and five decimals.
enum class Sign { required, minus_only };

inline std::optional<double> read_value(std::string_view text, Sign sign) {
  std::size_t at = 0;
  const bool has_sign = !text.empty() && (text[0] == '-' || (sign == Sign::required && text[0] == '+'));
  if (sign == Sign::required && !has_sign) return std::nullopt;
  if (has_sign) at = 1;
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point <= at || text.size() - point != 6) return std::nullopt;
  for (std::size_t i = at; i < text.size(); ++i)
    if (i != point && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

// One "+###.#####" field: blanks, a sign, digits, a point, five decimals.
inline std::optional<double> read_field(std::string_view field) {
  const std::size_t at = field.find_first_not_of(' ');
  if (at == std::string_view::npos) return std::nullopt;
  return read_value(field.substr(at), Sign::required);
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
    const std::string_view left_field = row.substr(left_fields_at[f], field_width);
    const std::string_view right_field = row.substr(right_fields_at[f], field_width);
    const auto left = read_field(left_field);
    const auto right = read_field(right_field);
    if (!left || !right) return std::nullopt;
    parsed.left[f] = *left;
    parsed.right[f] = *right;
    parsed.left_text[f] = left_field.substr(left_field.find_first_not_of(' '));
    parsed.right_text[f] = right_field.substr(right_field.find_first_not_of(' '));
  }
  return parsed;
}

// A row of a program that prints its indices in free format, so that the
// fields after a wider index move right: index, two values, index, two
// values, each value with five decimals and a minus sign only, apart by
// blanks; nothing when the row holds anything else.
inline std::optional<TableRow> read_row_by_blanks(std::string_view row) {
  std::istringstream fields{std::string(row)};
  TableRow parsed;
  for (auto [index, values, texts] : {std::tie(parsed.left_index, parsed.left, parsed.left_text),
                                      std::tie(parsed.right_index, parsed.right, parsed.right_text)}) {
    std::string index_text;
    if (!(fields >> index_text) || index_text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    index = std::atoi(index_text.c_str());
    for (std::size_t f = 0; f < 2; ++f) {
      if (!(fields >> texts[f])) return std::nullopt;
      const auto value = read_value(texts[f], Sign::minus_only);
      if (!value) return std::nullopt;
      values[f] = *value;
    }
  }
  std::string rest;
  if (fields >> rest) return std::nullopt;
  return parsed;
}

// The first and second value of every index 0 to Q-1 of a table, and their
// texts as printed.
struct TableValues {
  std::array<double, 32> first{}, second{};
  std::array<std::string, 32> first_text, second_text;
};

// The table whose Q/2 rows start at first_row of the screen, read through
// `row_text(r)` and `read_row` (the core's layout unless a program prints
// its own); every row must hold indices k and Q/2 + k.
template <typename RowText, typename ReadRow = decltype(&read_table_row)>
::testing::AssertionResult read_table(RowText row_text, int first_row, int q, TableValues& table,
                                      ReadRow read_row = &read_table_row) {
  for (int k = 0; k < q / 2; ++k) {
    const std::string text = row_text(first_row + k);
    const auto row = read_row(text);
    if (!row) return ::testing::AssertionFailure() << "row " << first_row + k << " is not a table row: [" << text << "]";
    if (row->left_index != k || row->right_index != q / 2 + k)
      return ::testing::AssertionFailure() << "row " << first_row + k << " has indices " << row->left_index << " and "
                                           << row->right_index;
    for (const auto& [at, values, texts] : {std::tuple{k, row->left, row->left_text},
                                            std::tuple{q / 2 + k, row->right, row->right_text}}) {
      const auto i = static_cast<std::size_t>(at);
      table.first[i] = values[0];
      table.second[i] = values[1];
      table.first_text[i] = texts[0];
      table.second_text[i] = texts[1];
    }
  }
  return ::testing::AssertionSuccess();
}

// The same in single precision, the values alone.
template <typename RowText>
::testing::AssertionResult read_table(RowText row_text, int first_row, int q, std::array<float, 32>& first,
                                      std::array<float, 32>& second) {
  TableValues table;
  auto result = read_table(row_text, first_row, q, table);
  for (std::size_t i = 0; i < 32; ++i) {
    first[i] = static_cast<float>(table.first[i]);
    second[i] = static_cast<float>(table.second[i]);
  }
  return result;
}

}  // namespace dft::testing
