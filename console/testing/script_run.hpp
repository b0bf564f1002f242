#pragma once
// Running a program body on a script device and reading what it showed.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "program_main.hpp"
#include "script_device.hpp"

namespace console::testing {

struct ScriptRun {
  RunResult result;
  std::vector<Snapshot> snapshots;

  const Snapshot& last() const { return snapshots.back(); }
};

// Runs the body with these keys ("\n" is Enter) and clock readings.
ScriptRun run_script(const ProgramBody& body, std::string_view keys, std::vector<double> clock = {});
ScriptRun run_script(const ProgramBody& body, ScriptDevice& device);

// Compares a screen row with an expected text, the trailing blanks of the
// row ignored. In the expected text '~' stands for a sign position that may
// hold ' ', '+' or '-': a value that is zero in exact arithmetic comes out
// as a tiny residue of either sign.
::testing::AssertionResult row_matches(std::string_view row, std::string_view expected);

// The rows 1 to 25 of a snapshot, trailing blanks removed.
std::vector<std::string> trimmed_rows(const Snapshot& snapshot);

}  // namespace console::testing
