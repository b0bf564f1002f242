// The terminal device in a pseudo-terminal, typed into as a user would:
// which keys reach the program, what the line editor makes of the cursor
// keys, what history browsing keeps to itself, and what the window shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console.hpp"
#include "keys.hpp"
#include "pty_run.hpp"

namespace console {
namespace {

using testing::PtyOptions;
using testing::run_in_pty;

// A key text as the test reads it: "0:71" for a key without a character.
std::string named(const std::string& key) {
  if (!key.empty() && key[0] == '\0') return "0:" + std::to_string(static_cast<unsigned char>(key[1])) + " ";
  return key + " ";
}

const std::string home = "\x1b[1~", end = "\x1b[4~", del = "\x1b[3~", page_up = "\x1b[5~";
const std::string left = "\x1b[D", shift_up = "\x1b[1;2A", unknown = "\x1b[99~", wheel_up = "\x1b[<64;5;5M";

TEST(TerminalDevice, SequencesBecomeKeysAndUnknownOnesAreDropped) {
  // The vt100 description knows none of these sequences: the device's own
  // decoding reads them. Without history PgUp is the program's key.
  const auto run = run_in_pty({}, {home, unknown, page_up, "\x1b" "x", "5"}, [](Console& con, const auto& report) {
    for (int i = 0; i < 3; ++i) report(named(con.wait_key()));
  });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.reported, "0:71 0:73 5 ");
}

TEST(TerminalDevice, TheLineEditorMovesInsertsAndDeletesWithinTheReply) {
  const auto run = run_in_pty({}, {"a", "b", left, "X", home, "Y", del, end, "Z", unknown, "\r"},
                              [](Console& con, const auto& report) { report(con.prompt_text("NAME")); });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.reported, "YXbZ");
  // The screen left on the terminal at the end shows the reply as edited.
  EXPECT_NE(run.output.find("NAME? YXbZ"), std::string::npos);
}

TEST(TerminalDevice, HistoryBrowsingTakesItsKeysAndGivesThemToNobody) {
  const auto body = [](Console& con, const auto& report) {
    for (int line = 1; line <= 40; ++line) con.print_text("LINE " + std::to_string(line));
    report(named(con.wait_key()));
    report(named(con.wait_key()));
    report(con.prompt_text("WORD"));
  };
  // PgUp opens, Shift+Up and q are the browser's; Home opens at a key
  // wait, Esc leaves (the empty chunks are pauses: Esc and a key that
  // follows it at once would be Alt with the key); the wheel opens, Q leaves. In a reply Home is the
  // line editor's, while PgUp still browses.
  const auto run = run_in_pty({}, {page_up, shift_up, "q", home, "\x1b", "", "", "7", wheel_up, "Q", "8", "a", home, "b",
                                   page_up, "q", "\r"},
                              body);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.reported, "7 8 ba");
  // 17 rows scrolled off above the 25 of the screen; the window shows 23
  // of them beside the indicator.
  EXPECT_NE(run.output.find("rows 1-23 of 42"), std::string::npos);
}

TEST(TerminalDevice, HomeAndEndBrowseOnceTheHistoryIsOpenedAtAReply) {
  const auto body = [](Console& con, const auto& report) {
    for (int line = 1; line <= 100; ++line) con.print_text("LINE " + std::to_string(line));
    report(con.prompt_text("WORD"));
  };
  const auto run = run_in_pty({}, {"a", page_up, home, end, "q", "b", home, "c", "\r"}, body);
  ASSERT_TRUE(run.finished);
  // The reply is as typed, Home back in the line editor after the browser.
  EXPECT_EQ(run.reported, "cab");
  // PgUp shows rows 57-79; curses then rewrites only what changes of the
  // position text.
  const std::size_t opened = run.output.find("rows 57-79 of 102");
  ASSERT_NE(opened, std::string::npos);
  EXPECT_NE(run.output.find("1-23 of 102", opened), std::string::npos);
  EXPECT_NE(run.output.find("80-102 of 102", opened), std::string::npos);
}

TEST(TerminalDevice, TheWheelBrowsesWhereCursesReadsTheMouseItself) {
  // xterm's description has mouse reports: the history turns them on, and
  // curses hands the device the wheel.
  const auto run = run_in_pty({24, 80, "xterm-256color"}, {wheel_up, "q", "7"}, [](Console& con, const auto& report) {
    for (int line = 1; line <= 40; ++line) con.print_text("LINE " + std::to_string(line));
    report(named(con.wait_key()));
  });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.reported, "7 ");
  EXPECT_NE(run.output.find("\x1b[?1006;1000h"), std::string::npos);  // its way to turn them on
  // Given back to the shell with the reports off, whatever curses sent for it.
  EXPECT_NE(run.output.rfind("\x1b[?1000l\x1b[?1006l"), std::string::npos);
  EXPECT_NE(run.output.find("rows 17-39 of 42"), std::string::npos);
}

TEST(TerminalDevice, AStatusLineWhenTheWindowHasARowToSpare) {
  const auto body = [](Console& con, const auto&) {
    con.clock_seconds();
    con.clock_seconds();
    con.wait_key();
  };
  const auto tall = run_in_pty({26, 80}, {"x"}, body);
  ASSERT_TRUE(tall.finished);
  EXPECT_NE(tall.output.find("pty-test | waits for a key | timed: "), std::string::npos);
  const auto usual = run_in_pty({24, 80}, {"x"}, body);
  EXPECT_EQ(usual.output.find("waits for a key"), std::string::npos);
  EXPECT_EQ(usual.output.find("Enlarge"), std::string::npos);
  const auto narrow = run_in_pty({24, 79}, {"x"}, body);
  EXPECT_NE(narrow.output.find("Enlarge this window to 80x24"), std::string::npos);
}

TEST(TerminalDevice, NothingOfTheStatusLineIsLeftBehindButTheTimeItTells) {
  struct Case {
    const char* term;
    bool timed;
  };
  for (const Case c : {Case{"vt100", false}, Case{"vt100", true}, Case{"xterm-256color", false}, Case{"xterm-256color", true}}) {
    const auto run = run_in_pty({26, 80, c.term}, {"x"}, [&](Console& con, const auto&) {
      con.print_text("HELLO");
      if (c.timed) {
        con.clock_seconds();
        con.clock_seconds();
      }
      con.wait_key();
    });
    ASSERT_TRUE(run.finished) << c.term;
    // The last screen is written on the shell's screen after curses has gone.
    const std::size_t last_screen = run.output.rfind("HELLO");
    ASSERT_NE(last_screen, std::string::npos) << c.term;
    const std::string after = run.output.substr(last_screen);
    EXPECT_EQ(after.find("pty-test") != std::string::npos, c.timed) << c.term;
    EXPECT_EQ(after.find("timed: ") != std::string::npos, c.timed) << c.term;
    // Without an alternate screen the window is cleared after the status
    // line was last drawn, so that no piece of it stays above.
    if (std::string_view(c.term) == "vt100") {
      const std::size_t last_status = run.output.rfind("pty-test", last_screen);
      EXPECT_LT(last_status, run.output.rfind("\x1b[J", last_screen)) << c.term;
    }
  }
}

}  // namespace
}  // namespace console
