// The history of scrolled rows and the log file that follows it.

#include "history.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console.hpp"
#include "program_end.hpp"
#include "script_run.hpp"
#include "session_log.hpp"

namespace console {
namespace {

TEST(History, KeepsEachRowWithItsCharactersAndColours) {
  TextScreen screen;
  screen.put_char(3, 1, 'A');
  screen.put_char(3, 80, 'Z');
  screen.set_colours(15, 1);
  // Columns 10 to 14 get their own colours, so the row is stored as three runs of 9, 5 and 66
  // columns. The array indices checked below are one less than the columns: 9 and 13 are the ends
  // of the middle run, 14 is the first cell after it.
  for (int column = 10; column <= 14; ++column) screen.put_char(3, column, 'b');
  History history;
  history.append(screen, 3);
  history.append(screen, 4);  // an empty row
  ASSERT_EQ(history.size(), 2u);
  const HistoryRow row = history.row(0);
  EXPECT_EQ(history.row_text(0), "A        bbbbb" + std::string(65, ' ') + "Z");
  EXPECT_EQ(row[0].ch, 'A');
  EXPECT_EQ(row[0].foreground, 7);
  EXPECT_EQ(row[9].foreground, 15);
  EXPECT_EQ(row[13].background, 1);
  EXPECT_EQ(row[14].foreground, 7);
  EXPECT_EQ(row[79].ch, 'Z');
  EXPECT_EQ(history.row_text(1), "");
  // No characters are stored for an empty row, so this blank comes from filling the cells out of
  // the colour runs.
  EXPECT_EQ(history.row(1)[40].ch, ' ');
}

TEST(History, LetsTheOldestRowsGoInBlocksBeyondWhatItKeeps) {
  TextScreen screen;
  History history(5000);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = std::to_string(i);
    // The row is not cleared between numbers. That works because they never get shorter as i
    // grows, so each covers the one before.
    for (std::size_t c = 0; c < text.size(); ++c) screen.put_char(1, static_cast<int>(c) + 1, text[c]);
    history.append(screen, 1);
  }
  EXPECT_GE(history.size(), 5000u);
  // A block of 4096 rows goes when 9096 are reached, which leaves 5000. Of 20000 rows three blocks
  // go, so 7712 remain and the oldest is number 12288.
  EXPECT_LT(history.size(), 5000u + 4096u);
  EXPECT_EQ(history.row_text(history.size() - 1), "19999");
  EXPECT_EQ(history.row_text(0), std::to_string(20000 - history.size()));
}

TEST(History, TheConsoleKeepsRowsThatScrollOffAndTheRestOfAScrolledPage) {
  History kept_rows;
  std::vector<std::string> texts;
  testing::run_script(
      [&](Console& con) {
        // A menu shown twice never scrolls: nothing of it is kept.
        for (int i = 0; i < 2; ++i) {
          // The second clear meets a page that has not scrolled, so its MENU row is not added to
          // the history.
          con.clear_screen();
          con.print_text("MENU");
        }
        // A listing of 30 lines: 7 scroll off, the other 23 are kept when
        // the screen is cleared.
        con.clear_screen();
        for (int line = 1; line <= 30; ++line) con.print_text("LINE " + std::to_string(line));
        EXPECT_EQ(con.history().size(), 7u);
        con.clear_screen();
        con.print_text("MENU");
        for (std::size_t i = 0; i < con.history().size(); ++i) texts.push_back(con.history().row_text(i));
      },
      "");
  ASSERT_EQ(texts.size(), 30u);
  for (int line = 1; line <= 30; ++line) EXPECT_EQ(texts[static_cast<std::size_t>(line - 1)], "LINE " + std::to_string(line));
}

// A file that cannot be opened gives an empty string, which then fails the comparison with the
// expected text.
std::string read_file(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// However the program ends, the log must hold the scrolled rows followed by the last screen, each
// row once. The signal case expects 143, which is 128 plus signal number 15.
TEST(LogFile, KeepsTheScrolledRowsAndTheLastScreenAtEveryEnd) {
  struct Case {
    const char* name;
    std::function<void(Console&)> end;
    int status;
    const char* last_row;
  };
  const Case cases[] = {
      {"the program's end", [](Console& con) { con.end_program(); }, 0, "LAST"},
      {"an error stop", [](Console&) { throw ArithmeticStop{"Overflow"}; }, 1, "Overflow"},
      {"input ended", [](Console& con) { con.wait_key(); }, 3, "LAST"},
      {"a signal", [](Console&) { throw Interrupted{15}; }, 143, "LAST"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // mkstemp writes the chosen name into this array, so it has to be writable.
    char path[] = "/tmp/lab-log-XXXXXX";
    ::close(::mkstemp(path));
    std::string error;
    std::unique_ptr<SessionLog> log = SessionLog::open(path, PlotGlyphs::ascii, error);
    ASSERT_TRUE(log) << error;
    // The device has no keys, so the case that waits for one ends at once with status 3.
    ScriptDevice device;
    const RunResult result = run_on_device(
        device,
        [&](Console& con) {
          // The blanks at the end of each line must not reach the log; the expected rows have
          // none.
          for (int line = 1; line <= 26; ++line) con.print_text("ROW " + std::to_string(line) + "   ");
          con.print_text("LAST");
          c.end(con);
        },
        log.get());
    // The log is closed before the file is read, so that everything written to it is there.
    EXPECT_TRUE(log->close());
    EXPECT_EQ(result.status, c.status);
    const std::string text = read_file(path);
    ::unlink(path);
    // Rows 1 to 3 scrolled off, then the screen: rows 4 to 26 and the last.
    std::string expected;
    for (int line = 1; line <= 26; ++line) expected += "ROW " + std::to_string(line) + "\n";
    expected += "LAST\n";
    // Only the error stop prints a message, and it follows the program's own last row.
    if (c.status == 1) expected += "Overflow\n";
    EXPECT_EQ(text, expected);
    EXPECT_NE(text.find(std::string(c.last_row) + "\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace console
