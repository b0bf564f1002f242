/*
 * Checks the harmonic table at two levels. The first tests call run in-process with scripted keys
 * and inspect the screen snapshots, one for each key wait and one at the end. The Binary tests
 * start the built program from LAB_BIN_DIR, reading its transcript through pipes and checking how
 * it ends on a signal.
 */
#include "harmtab1.hpp"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <string>
#include <string_view>

#include "binary_run.hpp"
#include "expected_rows.hpp"
#include "script_run.hpp"

namespace harmtab1 {
namespace {

using console::testing::row_matches;
using console::testing::run_script;
using console::testing::trimmed_rows;
using tutorial::testing::expect_heading_on_row_3;
using tutorial::testing::odd_harmonics_spectrum_rows;
using tutorial::testing::spectrum_heading;

TEST(Harmtab1, TableShowsHalfTheOddHarmonicsAtKAndSixteenMinusK) {
  const auto run = run_script(harmtab1::run, "N");
  // One key wait and the end of the run; the first snapshot shows the question still unanswered.
  ASSERT_EQ(run.snapshots.size(), 2u);
  const auto rows = trimmed_rows(run.snapshots[0]);
  expect_heading_on_row_3(run.snapshots[0], spectrum_heading);
  const auto expected = odd_harmonics_spectrum_rows();
  // The rows count from 0 here, so frequency k is on screen row 5 + k and the table fills rows 5
  // to 20.
  for (int k = 0; k <= 15; ++k)
    EXPECT_TRUE(row_matches(rows[static_cast<std::size_t>(4 + k)], expected[static_cast<std::size_t>(k)]))
        << "frequency " << k;
  EXPECT_EQ(rows[20], "");
  EXPECT_EQ(rows[21], "MORE (Y/N)?");
  EXPECT_EQ(run.snapshots[0].cursor_row, 22);
  // The question and its trailing blank take 12 columns, which leaves the cursor on the 13th.
  EXPECT_EQ(run.snapshots[0].cursor_column, 13);
  // Frequencies of two digits push their number columns one place right.
  EXPECT_EQ(run.snapshots[0].row(14)[9], '.');
  // Row 14 is frequency 9 and row 15 is frequency 10, the first with two digits.
  EXPECT_EQ(run.snapshots[0].row(15)[10], '.');
}

TEST(Harmtab1, CapitalYRepeatsTheRunAndAnyOtherKeyEndsIt) {
  const auto repeated = run_script(harmtab1::run, "YY\n");
  // Y, Y and Enter answer three waits, and the end adds the fourth snapshot.
  ASSERT_EQ(repeated.snapshots.size(), 4u);
  EXPECT_EQ(repeated.result.status, 0);
  EXPECT_EQ(trimmed_rows(repeated.snapshots[1]), trimmed_rows(repeated.snapshots[0]));
  EXPECT_EQ(trimmed_rows(repeated.snapshots[2]), trimmed_rows(repeated.snapshots[0]));
  // Enter ends the program and leaves the screen as it is.
  EXPECT_EQ(trimmed_rows(repeated.last())[21], "MORE (Y/N)?");
  EXPECT_EQ(trimmed_rows(repeated.last())[2], "FREQ    F(COS)      F(SIN)      Y(COS)      Y(SIN)");

  // The answer is compared with a capital Y alone, so a small y ends the run as well.
  for (const char* key : {"y", "N", " "}) {
    const auto ended = run_script(harmtab1::run, key);
    ASSERT_EQ(ended.snapshots.size(), 2u) << key;
    EXPECT_TRUE(row_matches(ended.last().row(22), std::string("MORE (Y/N)? ") + key)) << key;
  }
}

// The built program, run with its standard input and output not a terminal.
console::testing::BinaryRun run_binary(std::string_view arguments, std::string_view keys) {
  return console::testing::run_binary(LAB_BIN_DIR "/harmtab1", arguments, keys);
}

TEST(Harmtab1Binary, WritesTheTableAsTranscriptSnapshots) {
  const auto run = run_binary("", "Y\n");
  EXPECT_EQ(run.status, 0);
  // Each snapshot closes with a form feed and a newline; the text before the first pair is the
  // first screen.
  const std::size_t first_end = run.output.find("\f\n");
  ASSERT_NE(first_end, std::string::npos);
  const std::string first = run.output.substr(0, first_end);
  // Two empty rows, the heading of 50 characters and its newline make 53.
  EXPECT_EQ(first.substr(0, 53), "\n\nFREQ    F(COS)      F(SIN)      Y(COS)      Y(SIN)\n");
  EXPECT_NE(first.find("\n 1      0.50000"), std::string::npos);
  EXPECT_EQ(first.substr(first.size() - 13), "\nMORE (Y/N)?\n");
  // Two waits and the end: three snapshots, the last one showing the answer.
  std::size_t snapshots = 0;
  // Stepping over the two characters just found keeps the search from finding the same pair again.
  for (std::size_t at = 0; (at = run.output.find("\f\n", at)) != std::string::npos; at += 2) ++snapshots;
  EXPECT_EQ(snapshots, 3u);
  EXPECT_EQ(run.output.substr(run.output.size() - 15), "\nMORE (Y/N)?\n\f\n");
}

TEST(Harmtab1Binary, ATerminationSignalEndsTheWaitWithStatus128PlusTheSignal) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    // The program waits for a key on a pipe that stays open and silent.
    int keys[2];
    int screen[2];
    ASSERT_EQ(pipe(keys), 0);
    ASSERT_EQ(pipe(screen), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, keys[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, screen[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, keys[1]);
    posix_spawn_file_actions_addclose(&actions, screen[0]);
    // The argument vector takes pointers to writable characters, so the path is copied into an
    // array.
    char program[] = LAB_BIN_DIR "/harmtab1";
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(keys[0]);
    // With the parent's copy of the write end closed, the read below meets end of file if the
    // program dies early, instead of blocking forever.
    close(screen[1]);
    // The first snapshot ends with a form feed: the program is at its key wait.
    char ch = 0;
    while (read(screen[0], &ch, 1) == 1 && ch != '\f') {
    }
    // Sent only after the form feed, so the signal meets the key wait and not the program's
    // start-up.
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    // Kept open until the program has ended; closing it sooner would give end of input, and that
    // could end the wait in place of the signal.
    close(keys[1]);
    close(screen[0]);
    // The program must exit by itself and not be killed by the signal; SIGTERM, 15, gives status
    // 143.
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
  }
}

}  // namespace
}  // namespace harmtab1
