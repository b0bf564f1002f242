#pragma once
// Test support for the FFT programs: finding the screen a program showed at
// a given prompt, and the rows of its main menu.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "script_run.hpp"

namespace radix::testing {

// The screen as it was when the program began waiting at its nth line prompt
// with this text (counted from 0); fails the test when there is none.
inline const console::Snapshot* at_prompt(const console::testing::ScriptRun& run, std::string_view prompt,
                                          int nth = 0) {
  const std::string shown = std::string(prompt) + "? ";
  for (const console::Snapshot& snapshot : run.snapshots) {
    if (snapshot.reason != console::ShowReason::waiting_for_reply) continue;
    const std::string row = snapshot.row(snapshot.cursor_row);
    const std::size_t start = static_cast<std::size_t>(snapshot.cursor_column) - 1 - shown.size();
    if (snapshot.cursor_column - 1 < static_cast<int>(shown.size()) || row.compare(start, shown.size(), shown) != 0)
      continue;
    if (nth-- == 0) return &snapshot;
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
