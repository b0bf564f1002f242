#include "sersum1.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "script_run.hpp"

namespace sersum1 {
namespace {

using console::testing::run_script;
using console::testing::trimmed_rows;

constexpr double pi = 3.14159265358979323846;

// The partial sum of sin(K x)/K over the odd K up to terms, in exact arithmetic.
double square_wave_sum(double x, int terms) {
  double sum = 0;
  for (int k = 1; k <= terms; k += 2) sum += std::sin(k * x) / k;
  return sum;
}

// The sixteen result rows that follow the prompt row.
std::vector<std::string> result_rows(const console::Snapshot& screen, int prompt_row) {
  const auto rows = trimmed_rows(screen);
  return {rows.begin() + prompt_row, rows.begin() + prompt_row + 16};
}

// A value row against the exact sum: free format with its sign position,
// within the accumulated error of the single-precision angle.
void expect_near_sum(const std::string& row, double exact, int angle) {
  ASSERT_FALSE(row.empty()) << "angle " << angle;
  // Where the sum is zero the rounding residue may have either sign.
  if (std::abs(exact) > 1e-6) {
    EXPECT_EQ(row[0], exact < 0 ? '-' : ' ') << "angle " << angle << ": " << row;
  }
  EXPECT_NEAR(std::strtod(row.c_str(), nullptr), exact, 1e-6) << "angle " << angle << ": " << row;
}

TEST(Sersum1, OneTermPrintsTheSineAtSixteenAngles) {
  const auto run = run_script(sersum1::run, "1\n");
  ASSERT_EQ(run.result.status, 0);
  const auto rows = trimmed_rows(run.last());
  EXPECT_EQ(rows[0], "NUMBER OF TERMS? 1");
  const auto values = result_rows(run.last(), 1);
  const char* first_quarter[] = {" 0", " .3826835", " .7071068", " .9238795", " 1", " .9238795", " .7071068", " .3826835"};
  for (int j = 0; j < 8; ++j) EXPECT_EQ(values[j], first_quarter[j]) << "angle " << j;
  // Near PI the accumulated angle lies just off it: a tiny value, shown in
  // exponent form.
  EXPECT_NE(values[8].find("E-07"), std::string::npos) << values[8];
  EXPECT_LT(std::abs(std::strtod(values[8].c_str(), nullptr)), 1e-6);
  for (int j = 9; j < 16; ++j) expect_near_sum(values[j], std::sin(j * pi / 8), j);
  EXPECT_EQ(rows[17], "");
  EXPECT_EQ(run.last().cursor_row, 18);
  EXPECT_EQ(run.last().cursor_column, 1);
}

TEST(Sersum1, FiveTermsSumThreeOddHarmonics) {
  const auto run = run_script(sersum1::run, "5\n");
  const auto values = result_rows(run.last(), 1);
  // 1 - 1/3 + 1/5 at PI/2, and at 3 PI/2 the same below zero.
  EXPECT_EQ(values[4], " .8666667");
  EXPECT_EQ(values[12], "-.8666667");
  for (int j : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}) expect_near_sum(values[j], square_wave_sum(j * pi / 8, 5), j);
}

TEST(Sersum1, SixteenLinesWhateverTheReply) {
  struct Case {
    const char* keys;
    int prompt_row;  // the row of the accepted reply
    int terms;       // the harmonics summed: the odd K up to this
  };
  const Case cases[] = {
      {"\n", 1, 0},      // empty: no terms
      {"0\n", 1, 0},     //
      {"-3\n", 1, 0},    // below 1: no terms
      {"2.9\n", 1, 1},   // fractional: K = 1 only
      {"3\n", 1, 3},     //
      {"1E1\n", 1, 9},   // 10: K = 1 to 9
      {"x\n1\n", 4, 1},  // asked again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.keys)));
    const auto run = run_script(sersum1::run, c.keys);
    ASSERT_EQ(run.result.status, 0);
    const auto rows = trimmed_rows(run.last());
    const auto values = result_rows(run.last(), c.prompt_row);
    for (int j = 0; j < 16; ++j) expect_near_sum(values[j], square_wave_sum(j * pi / 8, c.terms), j);
    if (c.terms == 0) {
      EXPECT_EQ(values, std::vector<std::string>(16, " 0"));
    }
    EXPECT_EQ(rows[static_cast<std::size_t>(c.prompt_row + 16)], "");
    EXPECT_EQ(run.last().cursor_row, c.prompt_row + 17);
  }
}

TEST(Sersum1, WrongReplyIsAskedAgain) {
  const auto run = run_script(sersum1::run, "abc\n1\n");
  ASSERT_EQ(run.result.status, 0);
  const auto rows = trimmed_rows(run.last());
  EXPECT_EQ(rows[0], "NUMBER OF TERMS? abc");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "Redo from start");
  EXPECT_EQ(rows[3], "NUMBER OF TERMS? 1");
  EXPECT_EQ(rows[4], " 0");
  EXPECT_EQ(rows[8], " 1");
}

TEST(Sersum1, ScreenIsNotClearedFirst) {
  const auto run = run_script(
      [](console::Console& con) {
        con.print_text("C:\\> sersum1");
        sersum1::run(con);
      },
      "1\n");
  const auto rows = trimmed_rows(run.last());
  EXPECT_EQ(rows[0], "C:\\> sersum1");
  EXPECT_EQ(rows[1], "NUMBER OF TERMS? 1");
  EXPECT_EQ(rows[2], " 0");
}

}  // namespace
}  // namespace sersum1
