// A fake terminal that answers the start-up questions late, or sends
// reports of its own during the run: nothing of them ever reaches the
// program as a key, is typed into a reply or shows on the screen, and a
// late answer that the terminal shows pictures is used.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <ostream>
#include <string_view>
#include <string>
#include <vector>

#include "console.hpp"
#include "pty_run.hpp"

namespace console {
namespace {

using namespace std::chrono_literals;
using testing::PtyStep;
using testing::run_in_pty_steps;

// The questions have all been sent once the device attributes are asked for.
const std::string questions_sent = "\x1b[c";

const std::string kitty_answer = "\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[4;500;800t\x1b[?62;22c";
const std::string sixel_answer = "\x1b[?62;4;22c";
const std::string plain_answer = "\x1b[?1;2c";

// The rows of the text screen that hold something, each followed by '|'.
std::string screen_rows(const Console& con) {
  std::string rows;
  for (int row = 1; row <= 25; ++row) {
    std::string text = con.text_screen().row_text(row);
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) rows += text + "|";
  }
  return rows;
}

// A case's words as a test name.
std::string test_name(std::string_view words) {
  std::string name;
  for (const char c : words)
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

enum class Wait { key_choice, line_prompt, pause };

struct WaitCase {
  Wait wait;
  std::string keys;      // typed once the program waits
  std::string marker;    // what the screen shows while it waits
  std::string reported;  // what the program got and its screen after, as with no answer at all
};

WaitCase wait_case(Wait wait) {
  switch (wait) {
    case Wait::key_choice: return {wait, "2", "CHOOSE", "2:CHOOSE 1 TO 3|"};
    case Wait::line_prompt: return {wait, "ab\r", "NAME?", "ab:NAME? ab|"};
    case Wait::pause: return {wait, "\r", "CONTINUE?", ":C/R TO CONTINUE?|"};
  }
  return {};
}

void wait_in_program(Console& con, Wait wait, const std::function<void(const std::string&)>& report) {
  switch (wait) {
    case Wait::key_choice:
      con.print_text("CHOOSE 1 TO 3");
      report(std::to_string(con.key_choice()));
      break;
    case Wait::line_prompt: report(con.prompt_text("NAME")); break;
    case Wait::pause:
      con.pause();
      report("");
      break;
  }
  std::string screen = ":";
  screen += screen_rows(con);
  report(screen);
}

// The answer `delay` after the questions were sent, whole or one byte at a
// time, then the keys once the program shows that it waits.
std::vector<PtyStep> answering(const std::string& answer, std::chrono::milliseconds delay, bool byte_by_byte,
                               const WaitCase& wait) {
  return {testing::wait_for(questions_sent), testing::pause_for(delay),
          testing::type(answer, byte_by_byte ? 3ms : 0ms), testing::wait_for(wait.marker),
          testing::type(wait.keys)};
}

struct TimingCase {
  Wait wait;
  int delay_ms;
  bool byte_by_byte;
};

std::string timing_name(const TimingCase& timing) {
  const char* const waits[] = {"key_choice", "line_prompt", "pause"};
  return std::string(waits[static_cast<int>(timing.wait)]) + "_" + std::to_string(timing.delay_ms) + "ms" +
         (timing.byte_by_byte ? "_byte_by_byte" : "_whole");
}

void PrintTo(const TimingCase& timing, std::ostream* out) { *out << timing_name(timing); }

class LateAnswer : public ::testing::TestWithParam<TimingCase> {};

TEST_P(LateAnswer, LeavesTheKeysAndTheScreenAsWithNoAnswer) {
  const TimingCase timing = GetParam();
  const WaitCase wait = wait_case(timing.wait);
  const auto run = run_in_pty_steps(
      {}, answering(kitty_answer, std::chrono::milliseconds(timing.delay_ms), timing.byte_by_byte, wait),
      [&](Console& con, const auto& report) { wait_in_program(con, timing.wait, report); });
  ASSERT_TRUE(run.finished);
  EXPECT_TRUE(run.missed.empty()) << run.missed.front();
  EXPECT_EQ(run.reported, wait.reported);
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryWait, LateAnswer,
    ::testing::Values(TimingCase{Wait::key_choice, 0, false}, TimingCase{Wait::key_choice, 50, true},
                      TimingCase{Wait::key_choice, 150, false}, TimingCase{Wait::key_choice, 150, true},
                      TimingCase{Wait::key_choice, 300, false}, TimingCase{Wait::key_choice, 300, true},
                      TimingCase{Wait::key_choice, 1000, false}, TimingCase{Wait::key_choice, 1000, true},
                      TimingCase{Wait::key_choice, 3000, false}, TimingCase{Wait::key_choice, 3000, true},
                      TimingCase{Wait::line_prompt, 0, true}, TimingCase{Wait::line_prompt, 150, true},
                      TimingCase{Wait::line_prompt, 300, false}, TimingCase{Wait::line_prompt, 1000, true},
                      TimingCase{Wait::pause, 50, false}, TimingCase{Wait::pause, 150, true},
                      TimingCase{Wait::pause, 300, true}, TimingCase{Wait::pause, 3000, false}),
    [](const auto& info) { return timing_name(info.param); });

struct ReportCase {
  const char* kind;
  std::string bytes;
};

void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.kind; }

class TerminalReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(TerminalReport, IsConsumedWholeWheneverItComes) {
  const WaitCase wait = wait_case(Wait::line_prompt);
  // Sent while the program waits, one byte at a time, with a key typed
  // before it and the rest after.
  const std::vector<PtyStep> steps = {testing::wait_for(questions_sent), testing::wait_for(wait.marker),
                                      testing::type("a"), testing::pause_for(150ms),
                                      testing::type(GetParam().bytes, 3ms), testing::type("b\r")};
  const auto run = run_in_pty_steps({}, steps, [&](Console& con, const auto& report) {
    wait_in_program(con, Wait::line_prompt, report);
  });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.reported, wait.reported) << GetParam().kind;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, TerminalReport,
    ::testing::Values(ReportCase{"kitty graphics error", "\x1b_Gi=31;ENOENT:no such image\x1b\\"},
                      ReportCase{"version (DCS)", "\x1bP>|term(1.2)\x1b\\"},
                      ReportCase{"setting (DCS)", "\x1bP1$r0m\x1b\\"},
                      ReportCase{"tertiary attributes (DCS)", "\x1bP!|00000000\x1b\\"},
                      ReportCase{"colour (OSC, BEL)", "\x1b]11;rgb:0000/0000/0000\a"},
                      ReportCase{"title (OSC, ST)", "\x1b]l title \x1b\\"},
                      ReportCase{"privacy message (PM)", "\x1b^note\x1b\\"},
                      ReportCase{"string (SOS)", "\x1bXtext\x1b\\"},
                      ReportCase{"primary attributes", "\x1b[?62;22c"},
                      ReportCase{"secondary attributes", "\x1b[>1;4000;29c"},
                      ReportCase{"window size", "\x1b[8;24;80t"},
                      ReportCase{"cursor position", "\x1b[12;40R"},
                      ReportCase{"mode", "\x1b[?2026;2$y"},
                      ReportCase{"keyboard protocol", "\x1b[?1u"}),
    [](const auto& info) { return test_name(info.param.kind); });

struct ModeCase {
  const char* what;
  std::string answer;
  int delay_ms;
  bool byte_by_byte;
  std::string picture;  // how the picture begins; empty: cells, no picture
};

void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.what; }

class LateMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(LateMode, ThePlotShownAfterTheAnswerIsInThatMode) {
  const ModeCase mode = GetParam();
  const auto body = [](Console& con, const auto& report) {
    con.enter_plot_surface(1);
    con.draw_line(10, 10, 300, 200);
    report(con.wait_key());
  };
  std::vector<PtyStep> steps = {testing::wait_for(questions_sent), testing::pause_for(std::chrono::milliseconds(mode.delay_ms)),
                                testing::type(mode.answer, mode.byte_by_byte ? 3ms : 0ms)};
  // At a wait the plot comes up as a picture at once.
  if (!mode.picture.empty()) steps.push_back(testing::wait_for_new(mode.picture));
  else steps.push_back(testing::pause_for(300ms));
  steps.push_back(testing::type("x"));
  const auto run = run_in_pty_steps({}, steps, body);
  ASSERT_TRUE(run.finished) << mode.what;
  EXPECT_TRUE(run.missed.empty()) << mode.what;
  EXPECT_EQ(run.reported, "x") << mode.what;
  if (mode.picture.empty()) {
    EXPECT_EQ(run.output.find("\x1b_Ga=T"), std::string::npos) << mode.what;
    EXPECT_EQ(run.output.find("\x1bP"), std::string::npos) << mode.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    KittyAndSixel, LateMode,
    ::testing::Values(ModeCase{"kitty in time", kitty_answer, 0, false, "\x1b_Ga=T"},
                      ModeCase{"kitty late", kitty_answer, 300, false, "\x1b_Ga=T"},
                      ModeCase{"kitty late, byte by byte", kitty_answer, 1000, true, "\x1b_Ga=T"},
                      ModeCase{"sixel late", sixel_answer, 300, true, "\x1bP"},
                      ModeCase{"neither, late", plain_answer, 300, false, ""}),
    [](const auto& info) { return test_name(info.param.what); });

}  // namespace
}  // namespace console
