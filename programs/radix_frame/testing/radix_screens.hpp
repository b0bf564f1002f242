#pragma once
// Test support for the FFT programs: finding the screen a program showed at
// a given prompt, and the rows of its main menu.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "script_run.hpp"

namespace radix::testing {

// The screen as it was when the program began waiting at its nth line prompt
// (counted from 0) whose row, up to the cursor, is this prompt and "? " or,
// when ending is true, ends with them; fails the test when there is none.
inline const console::Snapshot* at_prompt(const console::testing::ScriptRun& run, std::string_view prompt, int nth = 0,
                                          bool ending = false) {
  const std::string shown = std::string(prompt) + "? ";
  for (const console::Snapshot& snapshot : run.snapshots) {
    if (snapshot.reason != console::ShowReason::waiting_for_reply) continue;
    const std::string before =
        snapshot.row(snapshot.cursor_row).substr(0, static_cast<std::size_t>(snapshot.cursor_column) - 1);
    const bool found =
        ending ? before.size() >= shown.size() && before.compare(before.size() - shown.size(), shown.size(), shown) == 0
               : before == shown;
    if (found && nth-- == 0) return &snapshot;
  }
  ADD_FAILURE() << "no prompt \"" << prompt << "\"";
  return nullptr;
}

// The screen at the nth key wait (counted from 0).
inline const console::Snapshot* at_key_wait(const console::testing::ScriptRun& run, int nth) {
  for (const console::Snapshot& snapshot : run.snapshots)
    if (snapshot.reason == console::ShowReason::waiting_for_key && nth-- == 0) return &snapshot;
  ADD_FAILURE() << "too few key waits";
  return nullptr;
}

// Checks rows first, first + 1, ... of a screen against the expected texts
// ('~' standing for a sign of either kind, as in row_matches).
inline void expect_rows(const console::Snapshot& screen, int first, const std::vector<std::string>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int row = first + static_cast<int>(i);
    EXPECT_TRUE(console::testing::row_matches(screen.row(row), expected[i])) << "row " << row;
  }
}

// Like row_matches, but a number may differ from the expected one by up to
// `units` in its last decimal place: where the listing has more decimals than
// single precision carries through a transform and back, its last digit is
// rounding noise. Every item must still stand exactly where expected.
inline ::testing::AssertionResult row_near(std::string_view row, std::string_view expected, int units) {
  std::string actual(row);
  while (!actual.empty() && actual.back() == ' ') actual.pop_back();
  const auto failure = [&] {
    return ::testing::AssertionFailure() << "\n  row:      \"" << actual << "\"\n  expected: \"" << expected << "\"";
  };
  if (actual.size() != expected.size()) return failure();
  std::size_t at = 0;
  while (at < expected.size()) {
    if ((expected[at] == ' ') != (actual[at] == ' ')) return failure();
    if (expected[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < expected.size() && expected[end] != ' ') ++end;
    std::string want(expected.substr(at, end - at));
    const std::string got = actual.substr(at, end - at);
    if (got.find(' ') != std::string::npos) return failure();
    const bool either_sign = want[0] == '~';
    if (either_sign) want[0] = '+';
    if (want != got) {
      const std::size_t point = want.find('.');
      if (point == std::string::npos || got.find('.') != point) return failure();
      char* rest = nullptr;
      const double want_value = std::strtod(want.c_str(), &rest);
      if (*rest != '\0') return failure();
      const double got_value = std::strtod(got.c_str(), &rest);
      if (*rest != '\0') return failure();
      const double unit = std::pow(10.0, -static_cast<double>(want.size() - point - 1));
      const double difference =
          either_sign ? std::fabs(std::fabs(got_value) - want_value) : std::fabs(got_value - want_value);
      if (difference > (units + 0.5) * unit) return failure();
    }
    at = end;
  }
  return ::testing::AssertionSuccess();
}

inline void expect_rows_near(const console::Snapshot& screen, int first, const std::vector<std::string>& expected,
                             int units) {
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int row = first + static_cast<int>(i);
    EXPECT_TRUE(row_near(screen.row(row), expected[i], units)) << "row " << row;
  }
}

// A timed run: the header and two blank lines, the listing (its numbers
// within `units` of their last decimal), then the time line and the pause.
// The script's clock stands still, so the transform took no time.
inline void expect_timed_run(const console::Snapshot& screen, const std::string& header,
                             const std::vector<std::string>& lines, int units = 0) {
  expect_rows(screen, 1, {header, "", ""});
  expect_rows_near(screen, 4, lines, units);
  const int after = 4 + static_cast<int>(lines.size());
  expect_rows(screen, after, {"", "TIME = 0", "", "", "C/R TO CONTINUE:?"});
  EXPECT_EQ(screen.cursor_row, after + 4);
}

// A main menu: the title, each entry after five spaces and a blank line,
// then the selection prompt with the cursor behind it.
inline void expect_main_menu(const console::Snapshot& screen, const std::vector<std::string>& entries) {
  std::vector<std::string> rows{std::string(30, ' ') + "MAIN MENU", "", ""};
  for (const std::string& entry : entries) {
    rows.push_back("     " + entry);
    rows.push_back("");
  }
  rows.push_back("          MAKE SELECTION :");
  expect_rows(screen, 1, rows);
  EXPECT_EQ(screen.cursor_row, static_cast<int>(rows.size()));
  EXPECT_EQ(screen.cursor_column, 27);
}

}  // namespace radix::testing
