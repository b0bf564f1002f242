#include "shapegen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "expected_rows.hpp"
#include "script_run.hpp"

namespace shapegen {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;
using tutorial::testing::expect_heading_on_row_3;
using tutorial::testing::spectrum_heading;
using tutorial::testing::table_row;

constexpr std::string_view inverse_heading = " T        RECONSTRUCTION          INPUT FUNCTION";

// The angle between two of the 16 points.
constexpr double step = 3.14159265358979 / 8;

const std::vector<std::string> main_menu_rows{
    "", "", "         MAIN MENU", "", " 1 = GENERATE FUNCTION", "", " 2 = TRANSFORM FUNCTION", "",
    " 3 = INVERSE TRANSFORM", "", " 4 = EXIT", "", "", "          MAKE SELECTION"};
const std::vector<std::string> function_menu_rows{
    "", "", "         FUNCTION MENU", "", " 1 = TRIANGLE WAVE", "", " 2 = CIRCLE", "", " 3 = ELLIPSE 1", "",
    " 4 = ELLIPSE 2", "", "          MAKE SELECTION"};

// The first rows of a screen, trailing blanks removed; the rest must be empty.
void expect_screen(const console::Snapshot& screen, const std::vector<std::string>& expected) {
  const auto rows = trimmed_rows(screen);
  for (std::size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(rows[r], r < expected.size() ? expected[r] : "") << "row " << r + 1;
}

// The text of value column c (0 to 3) in table row r (0 to 15, on screen rows
// 5 to 20): a row number of two digits moves the columns one place right.
std::string field(const console::Snapshot& screen, int r, int c) {
  const std::size_t first = r < 10 ? 7 : 8;
  return screen.row(5 + r).substr(first + 12 * static_cast<std::size_t>(c), 8);
}

// The four columns of a table screen, as printed.
using Columns = std::array<std::array<float, 4>, 16>;

Columns read_columns(const console::Snapshot& screen) {
  Columns columns{};
  for (int r = 0; r <= 15; ++r)
    for (int c = 0; c < 4; ++c)
      columns[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = std::stof(field(screen, r, c));
  return columns;
}

// Every value of the table is an exact zero.
void expect_all_zero(const console::Snapshot& screen) {
  for (int r = 0; r <= 15; ++r)
    EXPECT_TRUE(row_matches(screen.row(5 + r), table_row(r, {" 0.00000", " 0.00000", " 0.00000", " 0.00000"})))
        << "row " << r;
}

// Snapshot `index` of the run, which must be a table waiting at its C/R
// pause: an empty row 21 and the prompt on row 22.
const console::Snapshot& pause_screen(const console::testing::ScriptRun& run, std::size_t index) {
  EXPECT_GT(run.snapshots.size(), index);
  const auto& screen = run.snapshots.at(index);
  EXPECT_EQ(screen.reason, console::ShowReason::waiting_for_reply);
  EXPECT_EQ(screen.row(21), std::string(80, ' '));
  EXPECT_TRUE(row_matches(screen.row(22), "C/R TO CONTINUE?"));
  EXPECT_EQ(screen.cursor_row, 22);
  EXPECT_EQ(screen.cursor_column, 18);
  return screen;
}

TEST(Shapegen, MenusShowTheirEntriesAndWaitBehindTheSelectionPrompt) {
  const auto run = run_script(shapegen::run, "9A\n 1" "1" "4");
  ASSERT_EQ(run.snapshots.size(), 8u);
  // Keys without an entry (9, A, Enter, Space) show the main menu again; the
  // key is never echoed.
  for (std::size_t i = 0; i <= 4; ++i) {
    SCOPED_TRACE(i);
    expect_screen(run.snapshots[i], main_menu_rows);
    EXPECT_EQ(run.snapshots[i].cursor_row, 14);
    EXPECT_EQ(run.snapshots[i].cursor_column, 25);
  }
  expect_screen(run.snapshots[5], function_menu_rows);
  EXPECT_EQ(run.snapshots[5].cursor_row, 13);
  EXPECT_EQ(run.snapshots[5].cursor_column, 25);
  // The generator prints nothing and the main menu comes back; 4 ends the program.
  expect_screen(run.snapshots[6], main_menu_rows);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(run.last().reason, console::ShowReason::ended);
  expect_screen(run.last(), main_menu_rows);
}

TEST(Shapegen, KeyFiveAtTheFunctionMenuEndsTheProgram) {
  const auto run = run_script(shapegen::run, "15");
  ASSERT_EQ(run.snapshots.size(), 3u);
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(run.last().reason, console::ShowReason::ended);
  expect_screen(run.last(), function_menu_rows);
}

struct SpectrumValue {
  int frequency;
  int column;  // 0 F(COS), 1 F(SIN), 2 Y(COS), 3 Y(SIN)
  const char* text;
};

struct Shape {
  const char* name;
  char key;
  std::vector<SpectrumValue> values;  // every other computed value is a residue, every reference 0
  std::function<double(double)> real;  // the function at angle x
  std::function<double(double)> imaginary;
};

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> all{
      {"triangle wave",
       '1',
       {{1, 0, " 0.50000"}, {15, 0, " 0.50000"}, {3, 0, " 0.05556"}, {13, 0, " 0.05556"}, {5, 0, " 0.02000"},
        {11, 0, " 0.02000"}, {7, 0, " 0.01020"}, {9, 0, " 0.01020"}, {1, 2, " 1.00000"}, {3, 2, " 0.11111"},
        {5, 2, " 0.04000"}, {7, 2, " 0.02041"}},
       [](double x) { return std::cos(x) + std::cos(3 * x) / 9 + std::cos(5 * x) / 25 + std::cos(7 * x) / 49; },
       [](double) { return 0.0; }},
      {"circle",
       '2',
       {{1, 1, " 1.00000"}, {1, 3, " 1.00000"}},
       [](double x) { return std::sin(x); },
       [](double x) { return std::cos(x); }},
      {"ellipse 1",
       '3',
       {{1, 1, " 1.50000"}, {15, 1, " 0.50000"}, {1, 3, " 1.50000"}, {15, 3, " 0.50000"}},
       [](double x) { return std::sin(x); },
       [](double x) { return 2 * std::cos(x); }},
      {"ellipse 2",
       '4',
       {{1, 0, "-0.50000"}, {15, 0, " 1.50000"}, {1, 2, "-0.50000"}, {15, 2, " 1.50000"}},
       [](double x) { return std::cos(x); },
       [](double x) { return 2 * std::sin(x); }},
  };
  return all;
}

TEST(Shapegen, TransformOfEachShapeShowsItsReferenceSpectrum) {
  for (const Shape& shape : shapes()) {
    SCOPED_TRACE(shape.name);
    std::array<std::array<std::string, 4>, 16> expected;
    for (auto& row : expected) row = {"~0.00000", "~0.00000", " 0.00000", " 0.00000"};
    for (const SpectrumValue& v : shape.values)
      expected[static_cast<std::size_t>(v.frequency)][static_cast<std::size_t>(v.column)] = v.text;

    const auto run = run_script(shapegen::run, std::string("1") + shape.key + "2\n2\n4");
    ASSERT_EQ(run.snapshots.size(), 8u);
    const auto& screen = pause_screen(run, 3);
    expect_heading_on_row_3(screen, spectrum_heading);
    for (int k = 0; k <= 15; ++k) {
      const auto& e = expected[static_cast<std::size_t>(k)];
      EXPECT_TRUE(row_matches(screen.row(5 + k), table_row(k, {e[0], e[1], e[2], e[3]}))) << "frequency " << k;
    }
    expect_screen(run.snapshots[4], main_menu_rows);
    // The transform can be repeated: it always starts from a cleared spectrum.
    EXPECT_EQ(trimmed_rows(pause_screen(run, 5)), trimmed_rows(screen));
  }
}

TEST(Shapegen, InverseTransformGivesBackTheInput) {
  for (const Shape& shape : shapes()) {
    SCOPED_TRACE(shape.name);
    const auto run = run_script(shapegen::run, std::string("1") + shape.key + "2\n3\n3\n4");
    ASSERT_EQ(run.snapshots.size(), 10u);
    const auto& screen = pause_screen(run, 5);
    expect_heading_on_row_3(screen, inverse_heading);
    const Columns table = read_columns(screen);
    for (std::size_t j = 0; j <= 15; ++j) {
      SCOPED_TRACE(j);
      const auto& row = table[j];
      // The input copy is the function itself, to the printed five decimals.
      EXPECT_NEAR(row[2], shape.real(static_cast<double>(j) * step), 6e-6);
      EXPECT_NEAR(row[3], shape.imaginary(static_cast<double>(j) * step), 6e-6);
      // The reconstruction, within a few units of the fifth decimal.
      EXPECT_NEAR(row[0], row[2], 3e-5);
      EXPECT_NEAR(row[1], row[3], 3e-5);
    }
    // The inverse can be repeated: it always starts from the spectrum.
    EXPECT_EQ(trimmed_rows(pause_screen(run, 7)), trimmed_rows(screen));
  }
}

TEST(Shapegen, FunctionMenuClearsTheFunctionWhateverKeyFollows) {
  // Each shape, then the function menu left with a key that has no entry:
  // the main menu comes back, and a transform now shows only zeros, so both
  // parts of the function and its reference spectrum are gone.
  for (const Shape& shape : shapes()) {
    SCOPED_TRACE(shape.name);
    const auto cleared = run_script(shapegen::run, std::string("1") + shape.key + "192\n4");
    ASSERT_EQ(cleared.snapshots.size(), 8u);
    expect_screen(cleared.snapshots[3], function_menu_rows);
    expect_screen(cleared.snapshots[4], main_menu_rows);
    const auto& transform = pause_screen(cleared, 5);
    expect_heading_on_row_3(transform, spectrum_heading);
    expect_all_zero(transform);
  }

  // The spectrum of a transform made before stays, so the inverse still
  // rebuilds the circle, but the input columns beside it are zero.
  const auto kept = run_script(shapegen::run, "122\n193\n4");
  ASSERT_EQ(kept.snapshots.size(), 10u);
  const auto& inverse = pause_screen(kept, 7);
  const Columns table = read_columns(inverse);
  for (std::size_t j = 0; j <= 15; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(table[j][0], std::sin(static_cast<double>(j) * step), 3e-5);
    EXPECT_NEAR(table[j][1], std::cos(static_cast<double>(j) * step), 3e-5);
    EXPECT_EQ(field(inverse, static_cast<int>(j), 2), " 0.00000");
    EXPECT_EQ(field(inverse, static_cast<int>(j), 3), " 0.00000");
  }
}

TEST(Shapegen, InverseBeforeAnyTransformRebuildsZerosBesideTheInput) {
  // With the circle generated, and with no function at all.
  const auto circle = run_script(shapegen::run, "123\n4");
  const auto nothing = run_script(shapegen::run, "3\n2\n4");
  ASSERT_EQ(circle.snapshots.size(), 6u);
  ASSERT_EQ(nothing.snapshots.size(), 6u);
  const auto& circle_screen = pause_screen(circle, 3);
  const auto& nothing_screen = pause_screen(nothing, 1);
  expect_heading_on_row_3(circle_screen, inverse_heading);
  expect_heading_on_row_3(nothing_screen, inverse_heading);
  expect_all_zero(nothing_screen);
  const Columns table = read_columns(circle_screen);
  for (int j = 0; j <= 15; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(field(circle_screen, j, 0), " 0.00000");
    EXPECT_EQ(field(circle_screen, j, 1), " 0.00000");
    EXPECT_NEAR(table[static_cast<std::size_t>(j)][2], std::sin(j * step), 6e-6);
    EXPECT_NEAR(table[static_cast<std::size_t>(j)][3], std::cos(j * step), 6e-6);
  }
  // A transform before any function transforms zeros.
  const auto& transform = pause_screen(nothing, 3);
  expect_heading_on_row_3(transform, spectrum_heading);
  expect_all_zero(transform);
}

}  // namespace
}  // namespace shapegen
