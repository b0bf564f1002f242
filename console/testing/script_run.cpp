/*
 * Runs a program body on a scripted device and hands back its result with the device's snapshots,
 * plus helpers that turn a snapshot into text rows and compare them blank-tolerantly.
 */
#include "script_run.hpp"

namespace console::testing {

ScriptRun run_script(const ProgramBody& body, ScriptDevice& device) {
  ScriptRun run;
  run.result = run_on_device(device, body);
  // Read only after the body has ended, so the snapshots cover the whole run.
  run.snapshots = device.snapshots();
  return run;
}

ScriptRun run_script(const ProgramBody& body, std::string_view keys, std::vector<double> clock) {
  ScriptDevice device(keys);
  // An empty clock leaves the device's own clock setting untouched.
  if (!clock.empty()) device.set_clock(std::move(clock));
  return run_script(body, device);
}

::testing::AssertionResult row_matches(std::string_view row, std::string_view expected) {
  while (!row.empty() && row.back() == ' ') row.remove_suffix(1);
  while (!expected.empty() && expected.back() == ' ') expected.remove_suffix(1);
  // Both texts are trimmed by now, so a length difference is a real mismatch and the loop can
  // index both with i.
  bool same = row.size() == expected.size();
  for (std::size_t i = 0; same && i < row.size(); ++i) {
    if (expected[i] == '~')
      same = row[i] == ' ' || row[i] == '+' || row[i] == '-';
    else
      same = row[i] == expected[i];
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n  row:      \"" << row << "\"\n  expected: \"" << expected << "\"";
}

std::vector<std::string> trimmed_rows(const Snapshot& snapshot) {
  std::vector<std::string> rows;
  // Screen rows count from 1, so row r lands at index r - 1.
  for (int r = 1; r <= screen_rows; ++r) {
    std::string row = snapshot.row(r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    rows.push_back(row);
  }
  return rows;
}

}  // namespace console::testing
