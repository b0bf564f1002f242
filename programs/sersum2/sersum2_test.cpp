/*
 * Runs the program on typed replies and compares the 16 printed values with a double-precision sum
 * of the same series, or with exact text where the printed digits matter. The helpers locate the
 * values from the row of the accepted reply, which moves down when a reply is refused. The last
 * test leaves the program aside and exercises the loop counter shared by the series programs.
 */
#include "sersum2.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "script_run.hpp"

namespace sersum2 {
namespace {

using console::testing::run_script;
using console::testing::trimmed_rows;

constexpr double pi = 3.14159265358979323846;

// 1/2 - the sum of (-1)^K cos(K x)/(4 K^2 - 1) for K = 1 to terms, in exact arithmetic.
double cosine_series_sum(double x, int terms) {
  double sum = 0.5;
  for (int k = 1; k <= terms; ++k) sum -= (k % 2 == 0 ? 1 : -1) * std::cos(k * x) / (4.0 * k * k - 1);
  return sum;
}

// The row number counts from 1, but used as a zero-based index it names the row after the prompt:
// 1 gives rows[1] to rows[16], screen rows 2 to 17.
std::vector<std::string> result_rows(const console::Snapshot& screen, int prompt_row) {
  const auto rows = trimmed_rows(screen);
  return {rows.begin() + prompt_row, rows.begin() + prompt_row + 16};
}

// Every value of this series is positive, so each row has a blank sign position.
void expect_sums(const std::vector<std::string>& values, int terms) {
  for (int j = 0; j < 16; ++j) {
    ASSERT_FALSE(values[j].empty()) << "angle " << j;
    EXPECT_EQ(values[j][0], ' ') << "angle " << j << ": " << values[j];
    // The tolerance leaves room for the single-precision angle and sum and for the rounding of the
    // printed digits.
    EXPECT_NEAR(std::strtod(values[j].c_str(), nullptr), cosine_series_sum(j * pi / 8, terms), 1e-6)
        << "angle " << j << ": " << values[j];
  }
}

TEST(Sersum2, NoTermsPrintsOneHalfSixteenTimes) {
  for (const char* keys : {"0\n", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(keys)));
    const auto run = run_script(sersum2::run, keys);
    ASSERT_EQ(run.result.status, 0);
    const auto rows = trimmed_rows(run.last());
    // The prompt with its blank fills 17 columns, so column 18 holds the typed 0, or a blank after
    // a bare Enter; a trimmed row would lose that blank.
    EXPECT_EQ(run.last().row(1).substr(0, 18), std::string("NUMBER OF TERMS? ") + (keys[0] == '0' ? '0' : ' '));
    EXPECT_EQ(result_rows(run.last(), 1), std::vector<std::string>(16, " .5"));
    EXPECT_EQ(rows[17], "");
    EXPECT_EQ(run.last().cursor_row, 18);
  }
}

// For K = 1 the term is -cos(X)/3 and is subtracted: at 0 that gives 1/2 + 1/3, at PI 1/2 - 1/3,
// and at PI/2 and 3 PI/2 the cosine vanishes and leaves .5.
TEST(Sersum2, OneTermAddsAThirdAtZeroAndTakesItAwayAtPi) {
  const auto run = run_script(sersum2::run, "1\n");
  const auto values = result_rows(run.last(), 1);
  EXPECT_EQ(values[0], " .8333333");
  EXPECT_EQ(values[8], " .1666667");
  EXPECT_EQ(values[4], " .5");
  EXPECT_EQ(values[12], " .5");
  expect_sums(values, 1);
}

// At PI every (-1)^K cos(K X) is 1, and the terms 1/(4 K^2 - 1) up to K = 10 add up to 10/21,
// leaving 1/42 = .02380952. The printed last digit 3 reflects SUM being rounded to single
// precision after each term.
TEST(Sersum2, TenTermsShowTheSmallValueNearPiInExponentForm) {
  const auto run = run_script(sersum2::run, "10\n");
  const auto values = result_rows(run.last(), 1);
  EXPECT_EQ(values[8], " 2.380953E-02");
  expect_sums(values, 10);
}

TEST(Sersum2, SixteenLinesWhateverTheReply) {
  struct Case {
    const char* keys;
    int prompt_row;  // the row of the accepted reply
    int terms;       // the harmonics summed, K = 1 to this
  };
  // A fraction only limits K: 3.99 sums K = 1 to 3, and .5 sums nothing. The refused 1,2 takes
  // three rows with its message, which puts the accepted reply on row 4.
  const Case cases[] = {
      {"-1\n", 1, 0}, {".5\n", 1, 0}, {"3.99\n", 1, 3}, {"  4  \n", 1, 4}, {"1,2\n2\n", 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.keys)));
    const auto run = run_script(sersum2::run, c.keys);
    ASSERT_EQ(run.result.status, 0);
    expect_sums(result_rows(run.last(), c.prompt_row), c.terms);
    EXPECT_EQ(trimmed_rows(run.last())[static_cast<std::size_t>(c.prompt_row + 16)], "");
    EXPECT_EQ(run.last().cursor_row, c.prompt_row + 17);
  }
}

TEST(Sersum2, WrongReplyIsAskedAgain) {
  const auto run = run_script(sersum2::run, "ten\n0\n");
  const auto rows = trimmed_rows(run.last());
  EXPECT_EQ(rows[0], "NUMBER OF TERMS? ten");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "Redo from start");
  EXPECT_EQ(rows[3], "NUMBER OF TERMS? 0");
  EXPECT_EQ(result_rows(run.last(), 4), std::vector<std::string>(16, " .5"));
}

// From 2^24 on, adding 1 to a single-precision counter gives the counter
// back, and from 2^25 on so does adding 2: a loop on it would never end.
TEST(SeriesSum, CounterThatNoLongerAdvancesEndsItsLoop) {
  struct Case {
    float start;
    float step;
    int steps_taken;  // before the counter stops advancing
  };
  // From 16777214 the steps reach 16777215 and 16777216 and then stall; from 33554428 by 2 they
  // reach 33554430 and 33554432. The last case never stalls and stops at the test's own cap of 5.
  const Case cases[] = {{16777214.0f, 1.0f, 2}, {33554428.0f, 2.0f, 2}, {1.0f, 2.0f, 5}};
  for (const Case& c : cases) {
    float counter = c.start;
    int steps = 0;
    while (steps < 5 && sersum::advance_counter(counter, c.step)) ++steps;
    EXPECT_EQ(steps, c.steps_taken) << "from " << c.start << " by " << c.step;
  }
  // A refused step must also leave the counter at its old value.
  float counter = 16777216.0f;
  EXPECT_FALSE(sersum::advance_counter(counter, 1.0f));
  EXPECT_EQ(counter, 16777216.0f);
}

}  // namespace
}  // namespace sersum2
