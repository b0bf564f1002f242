/*
 * Exercises the give-back of a terminal in two ways: by comparing the bytes that would be sent,
 * and by a real restore on a pseudo-terminal and a pipe. What is held and recorded lives in
 * globals of the code under test, so one test's leftovers would show up in the next. The fixture
 * therefore releases the terminal after each of its tests, including one that an ASSERT cut short.
 * The padding cases need no fixture, as they only turn one string into another.
 */
#include "terminal_restore.hpp"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace console {
namespace {

// Spelled out again because the original constant is local to its source file; a change there has
// to be made here too.
const std::string cut_off_sequence_end = "\x18\x1b\\";

class TerminalRestore : public ::testing::Test {
 protected:
  // The result may be ignored: when standard input is no terminal the attributes stay zero, and no
  // test ever applies them to one.
  void SetUp() override { tcgetattr(STDIN_FILENO, &any_attributes_); }
  void TearDown() override { release_terminal(); }
  termios any_attributes_{};
};

TEST_F(TerminalRestore, UndoesEverythingRecordedInItsFixedOrder) {
  EXPECT_EQ(terminal_restore_bytes(), "");
  // Descriptors of -1 will do here, since composing the bytes neither writes nor sets attributes.
  hold_terminal(-1, -1, any_attributes_);
  // Recorded in any order, as the devices turn things on.
  set_terminal_undo(TerminalUndo::alternate_screen, "<main screen>");
  set_terminal_undo(TerminalUndo::cursor, "<cursor on>");
  set_terminal_undo(TerminalUndo::picture, "<delete image 7>");
  set_terminal_undo(TerminalUndo::keypad, "<keypad off>");
  set_terminal_undo(TerminalUndo::mouse, "<mouse off>");
  set_terminal_undo(TerminalUndo::attributes, "<plain>");
  EXPECT_EQ(terminal_restore_bytes(), cut_off_sequence_end +
                                          "<delete image 7><mouse off><plain><keypad off><cursor on><main screen>");

  // A thing turned off again, or replaced, undoes only what is on now.
  clear_terminal_undo(TerminalUndo::mouse);
  set_terminal_undo(TerminalUndo::picture, "<delete image 8>");
  EXPECT_EQ(terminal_restore_bytes(),
            cut_off_sequence_end + "<delete image 8><plain><keypad off><cursor on><main screen>");

  // Too long to keep: refused, and what was there stays.
  EXPECT_FALSE(set_terminal_undo(TerminalUndo::picture, std::string(longest_terminal_undo + 1, 'x')));
  // The limit is inclusive: 256 bytes are kept, while the 257 above were refused.
  EXPECT_TRUE(set_terminal_undo(TerminalUndo::cursor, std::string(longest_terminal_undo, 'c')));
  EXPECT_EQ(terminal_restore_bytes(), cut_off_sequence_end + "<delete image 8><plain><keypad off>" +
                                          std::string(longest_terminal_undo, 'c') + "<main screen>");

  release_terminal();
  EXPECT_EQ(terminal_restore_bytes(), "");
}

TEST_F(TerminalRestore, WritesTheSequenceAndPutsTheAttributesBack) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios original{};
  ASSERT_EQ(tcgetattr(slave, &original), 0);
  // Echo must be on to begin with, or finding it on after the restore would prove nothing.
  ASSERT_TRUE(original.c_lflag & ECHO);
  hold_terminal(slave, slave, original);
  set_terminal_undo(TerminalUndo::cursor, "\x1b[?25h");
  termios raw = original;
  cfmakeraw(&raw);
  ASSERT_EQ(tcsetattr(slave, TCSANOW, &raw), 0);

  restore_terminal();

  termios now{};
  ASSERT_EQ(tcgetattr(slave, &now), 0);
  EXPECT_TRUE(now.c_lflag & ECHO);
  EXPECT_TRUE(now.c_lflag & ICANON);
  char written[64];
  // What is written to the slave side is read from the master: 3 bytes of prefix and 6 of cursor
  // sequence, 9 in all.
  const ssize_t got = read(master, written, sizeof written);
  ASSERT_GT(got, 0);
  EXPECT_EQ(std::string(written, static_cast<std::size_t>(got)), cut_off_sequence_end + "\x1b[?25h");
  close(slave);
  close(master);
}

TEST_F(TerminalRestore, WithoutATerminalHeldWritesNothing) {
  int bytes[2];
  ASSERT_EQ(pipe(bytes), 0);
  hold_terminal(-1, bytes[1], any_attributes_);
  set_terminal_undo(TerminalUndo::cursor, "x");
  release_terminal();
  restore_terminal();
  // With the last write end closed, reading an empty pipe returns 0 at once instead of blocking; a
  // stray restore would make it return 1.
  close(bytes[1]);
  char byte;
  EXPECT_EQ(read(bytes[0], &byte, 1), 0);
  close(bytes[0]);
}

TEST(WithoutPadding, DropsTerminfoDelaysOnly) {
  const struct {
    const char* terminfo;
    const char* sent;
  } cases[] = {
      {"\x1b[m$<2>", "\x1b[m"},
      {"$<5*/>\x1b[?25h", "\x1b[?25h"},
      {"\x1b[H$<1.5>\x1b[2J", "\x1b[H\x1b[2J"},
      {"$<>", "$<>"},       // no delay in it
      {"a$<b>", "a$<b>"},   // not a number
      {"$<12", "$<12"},     // never closed
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(without_padding(c.terminfo), c.sent) << c.terminfo;
}

}  // namespace
}  // namespace console
