// What the two time-trial programs share: the menu, the explanatory text,
// the size prompt and its range, the question after each trial, the timed
// interval and the time line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dirtime_a.hpp"
#include "dirtime_b.hpp"
#include "keys.hpp"
#include "script_run.hpp"

namespace time_trial {
namespace {

using console::Snapshot;
using console::testing::run_script;
using console::testing::ScriptRun;
using console::testing::trimmed_rows;

struct Program {
  const char* name;
  console::ProgramBody body;
  int largest_exponent;
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

const std::vector<std::string> menu_rows{
    "", "", "         MAIN MENU", "", " 1 = TIME TRIALS", "", " 2 = EXIT", "", "", "          MAKE SELECTION"};

const std::vector<std::string> intro_rows{
    "                TEST 1",
    "",
    "In this routine our sole purpose is to illustrate",
    "the time required to perform a DFT for various lengths",
    "of input data arrays.",
    "",
    "C/R TO CONTINUE?"};

// The first rows of a screen; every row after them must be empty.
void expect_screen(const Snapshot& screen, const std::vector<std::string>& expected) {
  const auto rows = trimmed_rows(screen);
  for (std::size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(rows[r], r < expected.size() ? expected[r] : "") << "row " << r + 1;
}

void expect_menu(const Snapshot& screen) {
  EXPECT_EQ(screen.reason, console::ShowReason::waiting_for_key);
  EXPECT_FALSE(screen.plot);
  expect_screen(screen, menu_rows);
  EXPECT_EQ(screen.cursor_row, 10);
  EXPECT_EQ(screen.cursor_column, 25);
}

void expect_intro(const Snapshot& screen) {
  ASSERT_TRUE(screen.plot);
  expect_screen(screen, intro_rows);
  const console::PlotSurface& plot = *screen.plot;
  EXPECT_EQ(plot.active_page(), 1);
  EXPECT_EQ(plot.visual_page(), 1);
  EXPECT_EQ(plot.background(), 1);
  EXPECT_EQ(plot.character(1, 1, 17).ch, 'T');
  EXPECT_EQ(plot.character(1, 1, 17).colour, 15);
  EXPECT_EQ(plot.character(1, 5, 1).colour, 15);
  EXPECT_EQ(plot.pixel(1, 320, 200), 0);  // nothing drawn: every pixel shows the blue background
}

// Keys: entry 1, Enter at the text, then the replies and keys given.
ScriptRun run_trials(const Program& program, const std::string& keys, std::vector<double> clock = {}) {
  return run_script(program.body, "1\n" + keys, std::move(clock));
}

class TimeTrialTest : public ::testing::TestWithParam<Program> {};

TEST_P(TimeTrialTest, MenuKeysWithoutAnEntryShowTheMenuAgainAndTwoEndsTheProgram) {
  console::ScriptDevice device("30A ");
  device.press(console::keys::function(1));
  device.press(console::keys::enter);
  device.type("2");
  const ScriptRun run = run_script(GetParam().body, device);
  EXPECT_EQ(run.result.status, 0);
  ASSERT_EQ(run.snapshots.size(), 8u);
  for (std::size_t i = 0; i < 7; ++i) expect_menu(run.snapshots[i]);
  // The chosen key is not echoed; the end leaves the menu as it was.
  expect_screen(run.last(), menu_rows);
  EXPECT_EQ(device.clock_reads(), 0);
}

TEST_P(TimeTrialTest, EntryOneShowsTheTextInWhiteOnBlueThenAsksForTheSize) {
  const ScriptRun run = run_trials(GetParam(), "");
  ASSERT_GE(run.snapshots.size(), 3u);
  expect_menu(run.snapshots[0]);
  expect_intro(run.snapshots[1]);
  EXPECT_EQ(run.snapshots[1].cursor_row, 7);
  EXPECT_EQ(run.snapshots[1].cursor_column, 18);
  // Back on the text screen, which starts empty.
  const Snapshot& prompt = run.snapshots[2];
  EXPECT_FALSE(prompt.plot);
  expect_screen(prompt, {"ARRAY SIZE AS POWER OF 2?"});
  EXPECT_EQ(prompt.cursor_column, 27);
  EXPECT_EQ(run.result.status, 3);  // the script ran out at the prompt
}

TEST_P(TimeTrialTest, SizesOutsideTheTablesAreRefusedWithTheRangeAndAskedAgain) {
  const int largest = GetParam().largest_exponent;
  const std::string range = "N MUST BE A WHOLE NUMBER FROM 0 TO " + std::to_string(largest);
  const ScriptRun run = run_trials(GetParam(), std::to_string(largest + 1) + "\n-1\n2.5\n1E3\nabc\n");
  const std::string prompt = "ARRAY SIZE AS POWER OF 2? ";
  expect_screen(run.last(), {prompt + std::to_string(largest + 1), range, prompt + "-1", range, prompt + "2.5",
                             range, prompt + "1E3", range, prompt + "abc", "", "Redo from start",
                             prompt.substr(0, prompt.size() - 1)});
}

TEST_P(TimeTrialTest, OnlyTheTransformLiesBetweenTheTwoClockReadings) {
  // Readings in whole hundredths: 100.25 - 100 is exactly a quarter second.
  console::ScriptDevice device("1\n1\n");
  device.set_clock({100.0, 100.25});
  const ScriptRun run = run_script(GetParam().body, device);
  EXPECT_EQ(device.clock_reads(), 2);
  expect_screen(run.last(), {"", "", "FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)", "",
                             " 0       +1.00000      +0.00000     1      +1.00000      +0.00000",
                             "TIME WAS  .25  SECONDS", "", "C/R TO CONTINUE?"});
}

TEST_P(TimeTrialTest, SizeZeroGivesATableWithoutRows) {
  const ScriptRun run = run_trials(GetParam(), "0\n");
  expect_screen(run.last(), {"", "", "FREQ      F(MAG)       F(THETA)    FREQ       F(MAG)     F(THETA)", "",
                             "TIME WAS  0  SECONDS", "", "C/R TO CONTINUE?"});
}

TEST_P(TimeTrialTest, AnyKeyButNAtTheQuestionAsksForANewSizeBelowIt) {
  console::ScriptDevice device("1\n1\n\nY2\n\n");
  device.press(console::keys::function(5));
  device.type("0\n\n");
  device.press(console::keys::enter);
  device.type("1\n\nn2");
  const ScriptRun run = run_script(GetParam().body, device);
  EXPECT_EQ(run.result.status, 0);
  // Each answer leaves the question on screen with the new prompt under it.
  std::vector<std::string> below;
  for (const Snapshot& screen : run.snapshots) {
    const auto rows = trimmed_rows(screen);
    for (std::size_t r = 1; r < rows.size(); ++r)
      if (rows[r - 1] == "CONTINUE ILLUSTRATION ? (Y/N)" && screen.reason == console::ShowReason::waiting_for_reply)
        below.push_back(rows[r]);
  }
  EXPECT_EQ(below, std::vector<std::string>(3, "ARRAY SIZE AS POWER OF 2?"));
  // "n" leads back to the menu, and 2 ends the program there.
  expect_menu(run.snapshots[run.snapshots.size() - 2]);
}

TEST_P(TimeTrialTest, ASecondChoiceOfTheTrialsShowsTheSixLinesAgain) {
  // The first trials end at size 2; the second choice shows the six lines
  // again rather than running off the end of the stored text.
  const ScriptRun run = run_trials(GetParam(), "1\n\nN1\n0\n\nN2");
  EXPECT_EQ(run.result.status, 0);
  std::vector<const Snapshot*> intros;
  for (const Snapshot& screen : run.snapshots)
    if (screen.plot) intros.push_back(&screen);
  ASSERT_EQ(intros.size(), 2u);
  expect_intro(*intros[0]);
  expect_intro(*intros[1]);
}

INSTANTIATE_TEST_SUITE_P(Programs, TimeTrialTest,
                         ::testing::Values(Program{"dirtime_a", dirtime_a::run, 6},
                                           Program{"dirtime_b", dirtime_b::run, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace time_trial
