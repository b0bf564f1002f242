/*
 * Drives a Console with prepared keys and checks what the screen shows afterwards. Many tests hand
 * run_script a body that calls the Console and the keys to feed it, as text or as a ScriptDevice.
 * Snapshots taken at the waits and at the end are then compared row by row, along with the run's
 * status and message. Values read inside a body leave it through variables captured by reference.
 * Tests of showings during work use a device that records them instead, and the transcript tests
 * join a TranscriptDevice to a pipe and an output stream.
 */
#include "console.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "keys.hpp"
#include "program_end.hpp"
#include "script_run.hpp"
#include "transcript_device.hpp"

namespace console {
namespace {

using testing::row_matches;
using testing::run_script;
using testing::trimmed_rows;

// Screen rows count from 1 and the vector from 0. Trailing blanks are gone from the result, so a
// test that cares about them reads the full row with Snapshot::row instead.
std::string row_of(const Snapshot& snapshot, int row) { return trimmed_rows(snapshot)[static_cast<std::size_t>(row - 1)]; }

TEST(PrintStatement, FitRuleMovesAnItemThatDoesNotFitToTheNextRow) {
  const std::string thirty(30, 'x');
  const auto run = run_script(
      [&](Console& con) {
        // Columns 60 to 80 leave 21 cells for 30 characters, so the whole item goes to row 2 and
        // row 1 stays empty; it is not split.
        con.locate(1, 60);
        con.print_text(thirty);
        con.locate(5, 51);
        con.print_text(thirty);  // exactly the 30 columns that are left
        con.locate(10, 78);
        con.print_number(15.0f);  // " 15 " needs 4 columns, 3 are left
        con.locate(12, 78);
        con.print_number(5.0f);  // " 5 " fits exactly
      },
      "");
  const Snapshot& end = run.last();
  EXPECT_EQ(row_of(end, 1), "");
  EXPECT_EQ(row_of(end, 2), thirty);
  // Offset 50 is column 51. The untrimmed row shows that the text ends exactly in column 80.
  EXPECT_EQ(end.row(5).substr(50), thirty);
  EXPECT_EQ(row_of(end, 6), "");
  EXPECT_EQ(row_of(end, 10), "");
  EXPECT_EQ(row_of(end, 11), " 15");
  EXPECT_EQ(end.row(12).substr(77), " 5 ");
}

// Filling column 80 leaves the wrap pending instead of moving the cursor at once. The line end
// then uses up that wrap, so "next" lands on row 2; an immediate wrap followed by a line end would
// leave row 2 blank.
TEST(PrintStatement, AnEightyCharacterLineEndsWithOneLineEndOnly) {
  const std::string eighty(80, '8');
  const auto run = run_script(
      [&](Console& con) {
        con.print_text(eighty);
        con.print_text("next");
        con.print_text(eighty, After::stay);
        EXPECT_EQ(con.cursor_column(), 81);  // the wrap is pending
        con.print_text("W", After::stay);    // wraps to the next row first
        // Both prints before this used After::stay, so the statement is still open and is closed
        // here.
        con.end_statement();
      },
      "");
  EXPECT_EQ(row_of(run.last(), 1), eighty);
  EXPECT_EQ(row_of(run.last(), 2), "next");
  EXPECT_EQ(row_of(run.last(), 3), eighty);
  EXPECT_EQ(row_of(run.last(), 4), "W");
}

TEST(PrintStatement, LongTextWrapsAndPatternOutputIgnoresTheFitRule) {
  const auto run = run_script(
      [](Console& con) {
        con.print_text(std::string(85, 'a'));
        con.locate(5, 75);
        // The pattern yields 12 characters: eight for the number, one blank from the underscore
        // pair and three more blanks. Only columns 75 to 80 are left, so " 0.500" stays on row 5
        // and "00" with its blanks continues on row 6. Under the fit rule the whole field would
        // have moved down.
        con.use_pattern("##.#####_    ");
        con.print_number(0.5f);
        con.print_number(0.25f);  // the statement ended: free format again
      },
      "");
  EXPECT_EQ(row_of(run.last(), 1), std::string(80, 'a'));
  EXPECT_EQ(row_of(run.last(), 2), "aaaaa");
  EXPECT_EQ(run.last().row(5).substr(74), " 0.500");
  EXPECT_EQ(run.last().row(6).substr(0, 7), "00     ");
  // The pattern lasted for one statement only. With it still in force this row would read "
  // 0.25000".
  EXPECT_EQ(row_of(run.last(), 7), " .25");
}

TEST(PrintStatement, LineEndsOnRowTwentyFourScrollTheWindowOnly) {
  const auto run = run_script(
      [](Console& con) {
        // Each number ends its line. After 23 of them the cursor is on row 24, and the other seven
        // line ends scroll one row each, so 1 to 7 are gone and 8 stands on row 1.
        for (int line = 1; line <= 30; ++line) con.print_number(static_cast<float>(line));
      },
      "");
  const auto rows = trimmed_rows(run.last());
  EXPECT_EQ(rows[0], " 8");
  EXPECT_EQ(rows[22], " 30");
  EXPECT_EQ(rows[23], "");  // the cursor waits on row 24
  EXPECT_EQ(rows[24], "");
}

TEST(PrintStatement, PrintSpacesPrintsTheCountModuloEighty) {
  const auto run = run_script(
      [](Console& con) {
        // 85 modulo 80 is 5, so the x stands in column 6 of the same row. Counts of zero or less
        // print nothing, which leaves the y in column 1.
        con.print_spaces(85);
        con.print_text("x");
        con.print_spaces(0);
        con.print_spaces(-3);
        con.print_text("y");
        con.print_spaces(10);
        con.print_text("MAKE SELECTION", After::stay);
      },
      "");
  EXPECT_EQ(row_of(run.last(), 1), "     x");
  EXPECT_EQ(row_of(run.last(), 2), "y");
  EXPECT_EQ(row_of(run.last(), 3), "          MAKE SELECTION");
}

TEST(LinePrompt, RejectedReplyIsAnsweredWithRedoFromStart) {
  // A start value that no reply in the script gives, so a prompt that stored nothing would be
  // noticed.
  float value = -1.0f;
  const auto run = run_script([&](Console& con) { value = con.prompt_number("NUMBER OF TERMS"); }, "abc\n  7  \n");
  EXPECT_EQ(value, 7.0f);
  const auto rows = trimmed_rows(run.last());
  EXPECT_EQ(rows[0], "NUMBER OF TERMS? abc");
  // The rejected reply leaves a blank row before the message. In the overflow test below,
  // "Overflow" stands in that place.
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "Redo from start");
  EXPECT_EQ(rows[3], "NUMBER OF TERMS?   7");  // the reply is echoed as typed
  EXPECT_EQ(rows[4], "");
  // One snapshot at each of the two prompts and one at the end.
  ASSERT_EQ(run.snapshots.size(), 3u);
  EXPECT_EQ(run.snapshots[0].reason, ShowReason::waiting_for_reply);
  // This snapshot was taken while the second prompt waited, before its reply was echoed, so the
  // row ends at the question mark.
  EXPECT_EQ(row_of(run.snapshots[1], 4), "NUMBER OF TERMS?");
}

TEST(LinePrompt, ANumberBeyondSinglePrecisionIsAnsweredWithOverflow) {
  float value = -1.0f;
  // The largest float is about 3.4e38, so 1e39 cannot be stored. The prompt asks again and the run
  // goes on, unlike an overflow in the program's own arithmetic, which ends it.
  const auto run = run_script([&](Console& con) { value = con.prompt_number("N = "); }, "1e39\n4\n");
  EXPECT_EQ(value, 4.0f);
  const auto rows = trimmed_rows(run.last());
  EXPECT_EQ(rows[0], "N = ? 1e39");
  EXPECT_EQ(rows[1], "Overflow");
  EXPECT_EQ(rows[2], "Redo from start");
  EXPECT_EQ(rows[3], "N = ? 4");
}

TEST(LinePrompt, CarriageReturnPauseAcceptsAnythingButASecondItem) {
  const auto run = run_script(
      [](Console& con) {
        // The first two pauses take an empty line and "any word". The third rejects A,B because
        // the comma separates two items, then accepts the same text in quotes as one item.
        con.pause();
        con.pause();
        con.pause("C/R TO CONTINUE:");
      },
      "\nany word\nA,B\n\"A,B\"\n");
  const auto rows = trimmed_rows(run.last());
  EXPECT_EQ(rows[0], "C/R TO CONTINUE?");
  EXPECT_EQ(rows[1], "C/R TO CONTINUE? any word");
  EXPECT_EQ(rows[2], "C/R TO CONTINUE:? A,B");
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[4], "Redo from start");
  EXPECT_EQ(rows[5], "C/R TO CONTINUE:? \"A,B\"");
  EXPECT_EQ(run.result.status, 0);
}

TEST(LinePrompt, BackspaceTakesBackTheLastCharacterEvenAcrossAWrap) {
  std::string text;
  ScriptDevice device;
  // "WORD? " takes 6 columns and the reply 73, so all of it stays on row 1. Two backspaces remove
  // z and y, and the b follows the x.
  device.type(std::string(70, 'a') + "xyz");
  device.press(keys::backspace);
  device.press(keys::backspace);
  device.press(keys::up);  // keys without a character are ignored by the editor
  device.type("b\n");
  const auto run = testing::run_script([&](Console& con) { text = con.prompt_text("WORD"); }, device);
  EXPECT_EQ(text, std::string(70, 'a') + "xb");
  EXPECT_EQ(row_of(run.last(), 1), "WORD? " + std::string(70, 'a') + "xb");

  ScriptDevice wrapped;
  wrapped.type(std::string(77, '1') + "23");  // after "N? " the last two wrap to row 2
  // The first two backspaces clear row 2. The third has to step back to column 80 of row 1, and
  // the 9 then takes that cell.
  for (int i = 0; i < 3; ++i) wrapped.press(keys::backspace);
  wrapped.type("9\n");
  const auto wrapped_run = testing::run_script([&](Console& con) { text = con.prompt_text("N"); }, wrapped);
  EXPECT_EQ(text, std::string(76, '1') + "9");
  EXPECT_EQ(row_of(wrapped_run.last(), 1), "N? " + std::string(76, '1') + "9");
  EXPECT_EQ(row_of(wrapped_run.last(), 2), "");
}

TEST(LinePrompt, TheEditorTakesAtMost255Characters) {
  std::string text;
  // The last 45 characters are dropped, yet Enter still ends a full reply.
  testing::run_script([&](Console& con) { text = con.prompt_text(""); }, std::string(300, 'k') + "\n");
  EXPECT_EQ(text.size(), 255u);
}

TEST(KeyWait, ReturnsTheKeyWithoutEchoAndTakesWaitingKeysFirst) {
  std::vector<int> choices;
  std::string key;
  ScriptDevice device("5A \n");
  device.press(keys::down);
  device.type("Q");
  const auto run = testing::run_script(
      [&](Console& con) {
        con.print_text("MAKE SELECTION", After::stay);
        // Only the digit gives a menu number. The letter, the blank, Enter and the cursor key give
        // 0, and each of them uses up one wait.
        for (int i = 0; i < 5; ++i) choices.push_back(con.key_choice());
        key = con.wait_key();
      },
      device);
  EXPECT_EQ(choices, (std::vector<int>{5, 0, 0, 0, 0}));
  EXPECT_EQ(key, "Q");
  EXPECT_EQ(row_of(run.last(), 1), "MAKE SELECTION");
  EXPECT_EQ(run.snapshots.size(), 7u);  // six waits and the end
}

TEST(KeyWait, AKeyWithoutACharacterPrintedAsTheAnswerShowsNothing) {
  ScriptDevice device;
  device.press(keys::up);  // scan code 72, the letter H
  device.press(keys::enter);
  device.type("y");
  const auto run = testing::run_script(
      [&](Console& con) {
        for (int i = 0; i < 3; ++i) {
          con.print_text("MORE (Y/N)? ", After::stay);
          // This print ends its line, so each question starts a new row. The key texts add nothing
          // to it: neither an H from the scan code nor a second line end from Enter.
          con.print_text(con.wait_key());
        }
      },
      device);
  EXPECT_EQ(row_of(run.last(), 1), "MORE (Y/N)?");
  EXPECT_EQ(row_of(run.last(), 2), "MORE (Y/N)?");
  EXPECT_EQ(row_of(run.last(), 3), "MORE (Y/N)? y");
}

// A letter outside ASCII, as a terminal delivers it, is a key like any
// other: it answers a key wait, chooses no menu entry, and neither the
// answer nor the line editor shows it.
TEST(KeyWait, ACharacterOutsideAsciiIsAKeyThatShowsNothing) {
  EXPECT_EQ(keys::for_character(U'\u00e9'), keys::other_character);
  // Different characters outside ASCII share one key text, so a program cannot tell them apart.
  EXPECT_EQ(keys::for_character(U'\u00e4'), keys::for_character(U'\u20ac'));
  EXPECT_EQ(keys::for_character('Y'), "Y");
  EXPECT_EQ(keys::for_character('\r'), keys::enter);
  EXPECT_EQ(keys::for_character('\n'), keys::enter);
  EXPECT_EQ(keys::for_character(127), keys::backspace);

  ScriptDevice device;
  // The first such key answers the key wait and the second the menu choice. The third arrives in
  // the middle of a reply, where the editor drops it and leaves "7".
  device.press(keys::for_character(U'\u00e9'));
  device.press(keys::for_character(U'\u00f6'));
  device.type("7");
  device.press(keys::for_character(U'\u00fc'));
  device.type("\n");
  int choice = -1;
  float number = 0;
  const auto run = testing::run_script(
      [&](Console& con) {
        con.print_text("MORE (Y/N)? ", After::stay);
        con.print_text(con.wait_key());
        choice = con.key_choice();
        number = con.prompt_number("N");
      },
      device);
  EXPECT_EQ(row_of(run.last(), 1), "MORE (Y/N)?");
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(number, 7.0f);
  EXPECT_EQ(row_of(run.last(), 2), "N? 7");
}

TEST(IntroText, AShowingThatWouldRunOffTheEndStartsAgainFromTheFirstLine) {
  // IntroText holds a span and not the text itself, so the lines need storage that outlives their
  // use; static gives them that.
  static constexpr std::string_view lines[] = {"                TEST 1", " ", "two", "three"};
  std::vector<std::string> read;
  testing::run_script(
      [&](Console& con) {
        con.set_intro_text(lines);
        for (int showing = 0; showing < 2; ++showing) {
          con.start_intro_showing(3);
          for (int i = 0; i < 3; ++i) read.push_back(con.read_intro_line());
        }
        // One line is needed and one is unread, so this showing goes on with "three" instead of
        // starting again.
        con.start_intro_showing(1);
        read.push_back(con.read_intro_line());
      },
      "");
  EXPECT_EQ(read, (std::vector<std::string>{"                TEST 1", " ", "two", "                TEST 1", " ",
                                            "two", "three"}));
}

TEST(Clock, ReadsSecondsSinceMidnightInHundredths) {
  std::vector<float> readings;
  ScriptDevice device;
  device.set_clock({45296.78, 45296.78, 16.5, 86399.99});
  testing::run_script(
      [&](Console& con) {
        for (int i = 0; i < 4; ++i) readings.push_back(con.clock_seconds());
      },
      device);
  EXPECT_EQ(readings[0], 45296.78f);  // 12:34:56.78
  // Two readings at the same time must be exactly equal, so that a program taking their difference
  // gets zero.
  EXPECT_EQ(readings[1] - readings[0], 0.0f);
  EXPECT_EQ(readings[2], 16.5f);
  EXPECT_EQ(readings[3], 86399.99f);
}

// A device that keeps what it was shown during work, not only at waits.
class ProgressRecorder final : public Device {
 public:
  // Nobody types here, so a test that waited for a key by mistake would stop with an exception
  // instead of hanging.
  std::string wait_key() override { throw InputExhausted{"no keys"}; }
  std::optional<std::string> poll_key() override { return std::nullopt; }
  void show(const ScreenState& picture, ShowReason reason) override {
    if (reason == ShowReason::progress) shown_rows_1.push_back(picture.text->row_text(1));
  }
  TimeOfDay time_of_day() override { return {}; }
  std::vector<std::string> shown_rows_1;
};

TEST(HoldPicture, ShowsTheScreenAsItIsAndWaits) {
  ProgressRecorder device;
  Console con(device);
  con.print_text("BEFORE");
  con.clear_screen();
  const auto start = std::chrono::steady_clock::now();
  con.hold_picture(std::chrono::milliseconds(20));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
  con.print_text("AFTER");
  // The only showing is the one made by the hold, and it has the cleared screen on it. Neither
  // BEFORE nor AFTER caused a showing of its own.
  ASSERT_EQ(device.shown_rows_1.size(), 1u);
  EXPECT_EQ(device.shown_rows_1[0], std::string(80, ' '));
}

TEST(ShowingDuringWork, ReadingTheClockNeverShowsButThePrintAfterManyReadingsDoes) {
  // A blinking message: the clock read at every step, a print now and then.
  ProgressRecorder device;
  Console con(device);
  con.print_text("WAIT");
  // Lets enough time pass for a showing to be due. The readings that follow must still cause none,
  // and the next print causes exactly one.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (int i = 0; i < 1000; ++i) con.clock_seconds();
  EXPECT_TRUE(device.shown_rows_1.empty());
  con.print_text("BLINK");
  ASSERT_EQ(device.shown_rows_1.size(), 1u);
}

TEST(RunOnDevice, ArithmeticFaultsEndTheProgramWithTheirMessage) {
  struct Case {
    float numerator;
    float divisor;
    const char* message;
  };
  // 1/0 raises the divide-by-zero flag, 0/0 only the invalid flag, and 3e38/1e-3 is about 3e41,
  // beyond the range of a float. The first two share one message.
  for (const Case& c : {Case{1.0f, 0.0f, "Division by zero"}, Case{0.0f, 0.0f, "Division by zero"},
                        Case{3e38f, 1e-3f, "Overflow"}}) {
    // volatile makes the division happen at run time. A compiler could otherwise work it out
    // beforehand or drop it, and no status flag would be raised.
    volatile float divisor = c.divisor;
    volatile float result = 0.0f;
    const auto run = run_script(
        [&](Console& con) {
          con.print_text("before", After::stay);
          result = c.numerator / divisor;
          // The division itself does not stop the body; the raised flag does so at this call,
          // before the text is printed.
          con.print_text("never shown");
        },
        "");
    EXPECT_EQ(run.result.status, 1);
    EXPECT_EQ(run.result.message, c.message);
    EXPECT_EQ(row_of(run.last(), 1), "before");
    // The message starts on a row of its own, although the print before the fault left the cursor
    // on row 1.
    EXPECT_EQ(row_of(run.last(), 2), c.message);
  }
}

TEST(RunOnDevice, EndsWithTheProgramsStatusOrWhenTheKeysRunOut) {
  const auto ended = run_script([](Console& con) { con.end_program(); }, "");
  EXPECT_EQ(ended.result.status, 0);
  EXPECT_EQ(ended.last().reason, ShowReason::ended);
  const auto starved = run_script([](Console& con) { con.wait_key(); }, "");
  EXPECT_EQ(starved.result.status, 3);
  EXPECT_FALSE(starved.result.message.empty());
}

TEST(ShowingDuringWork, NeverCatchesAScreenJustClearedForRewriting) {
  // A progress message cleared and printed again and again, as a flashing
  // display does: every showing meanwhile has the message on it.
  ProgressRecorder device;
  Console con(device);
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200)) {
    con.clear_screen();
    con.print_text("BUSY");
  }
  // Without this the loop below could pass with no showing to look at.
  EXPECT_GE(device.shown_rows_1.size(), 2u);
  for (const std::string& row : device.shown_rows_1) EXPECT_EQ(row.substr(0, 4), "BUSY");
}

TEST(TranscriptDevice, WritesOneSnapshotAtEveryWaitAndOneAtTheEnd) {
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  const std::string keys = "xword\r\n";
  ASSERT_EQ(write(input[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  // With the write end closed, reading past the last key gives end of input; left open, it would
  // block. The few bytes fit into the pipe, so writing them before anyone reads does not block
  // either.
  close(input[1]);
  char* text = nullptr;
  std::size_t size = 0;
  // The buffer and its size are valid only after a flush or close, so the stream is closed before
  // they are read. The buffer then belongs to the caller, who frees it.
  std::FILE* output = open_memstream(&text, &size);
  std::string key;
  std::string reply;
  {
    TranscriptDevice device(input[0], output);
    const RunResult result = run_on_device(device, [&](Console& con) {
      con.print_text("KEY   ");
      key = con.wait_key();
      reply = con.prompt_text("TEXT");
      con.print_text("done");
    });
    EXPECT_EQ(result.status, 0);
  }
  std::fclose(output);
  close(input[0]);
  EXPECT_EQ(key, "x");
  EXPECT_EQ(reply, "word");
  // Each snapshot ends with a form feed on a line of its own: at the key wait, at the text prompt
  // and at the end. Blanks at row ends are dropped, so "KEY   " becomes "KEY".
  EXPECT_EQ(std::string(text, size), "KEY\n\f\nKEY\nTEXT?\n\f\nKEY\nTEXT? word\ndone\n\f\n");
  std::free(text);
}

TEST(TranscriptDevice, InputThatRunsOutEndsTheProgramWithStatusThree) {
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  // Nothing was written, so the first read already meets the end of the input.
  close(input[1]);
  std::FILE* output = std::tmpfile();
  TranscriptDevice device(input[0], output);
  const RunResult result = run_on_device(device, [](Console& con) { con.prompt_number("N = "); });
  EXPECT_EQ(result.status, 3);
  EXPECT_FALSE(result.message.empty());
  std::fclose(output);
  close(input[0]);
}

}  // namespace
}  // namespace console
