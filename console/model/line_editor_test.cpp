// The line editor's cursor keys: moving within the reply, inserting and
// deleting there, and the echo that follows as typing there would show it.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console.hpp"
#include "keys.hpp"
#include "script_run.hpp"

namespace console {
namespace {

using testing::trimmed_rows;

std::string row_of(const Snapshot& snapshot, int row) { return trimmed_rows(snapshot)[static_cast<std::size_t>(row - 1)]; }

// Keys as typed text, with the editing keys written as <H> Home, <E> End,
// <L> Left, <R> Right, <D> Delete and <B> Backspace.
ScriptDevice typed(std::string_view text) {
  ScriptDevice device;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '<' && at + 2 < text.size() && text[at + 2] == '>') {
      switch (text[at + 1]) {
        case 'H': device.press(keys::home); break;
        case 'E': device.press(keys::end); break;
        case 'L': device.press(keys::left); break;
        case 'R': device.press(keys::right); break;
        case 'D': device.press(keys::del); break;
        case 'B': device.press(keys::backspace); break;
      }
      at += 2;
    } else {
      device.type(text.substr(at, 1));
    }
  }
  return device;
}

TEST(LineEditor, CursorKeysMoveAndTheReplyIsTheLineAsEdited) {
  struct Case {
    const char* keys;
    const char* reply;
  };
  const Case cases[] = {
      {"abc<H>X<R><D><E>Z<L><L><B>\n", "XcZ"},
      {"abc<L><L><L><L><B>x\n", "xabc"},   // Left stops at the start; Backspace there does nothing
      {"abc<R><D><H><B>\n", "abc"},        // Right and Delete stop at the end
      {"12<H><D><D><D>3\n", "3"},
      {"ab<L>\n", "ab"},                   // Enter takes the whole line wherever the cursor is
  };
  for (const Case& c : cases) {
    std::string reply;
    ScriptDevice device = typed(c.keys);
    const auto run = testing::run_script(
        [&](Console& con) {
          reply = con.prompt_text("WORD");
          con.print_text("NEXT");
        },
        device);
    EXPECT_EQ(reply, c.reply) << c.keys;
    EXPECT_EQ(row_of(run.last(), 1), std::string("WORD? ") + c.reply) << c.keys;
    EXPECT_EQ(row_of(run.last(), 2), "NEXT") << c.keys;
  }
}

TEST(LineEditor, InsertingAndDeletingEchoTheRestAgainAcrossTheWrap) {
  std::string reply;
  // "N? " and 77 digits fill row 1; the 2 wraps to row 2. Then a 9 goes in
  // front: the rest moves one cell on and the last 1 wraps as well.
  ScriptDevice device = typed(std::string(77, '1') + "2<H>9\n");
  auto run = testing::run_script([&](Console& con) { reply = con.prompt_text("N"); }, device);
  EXPECT_EQ(reply, "9" + std::string(77, '1') + "2");
  EXPECT_EQ(row_of(run.last(), 1), "N? 9" + std::string(76, '1'));
  EXPECT_EQ(row_of(run.last(), 2), "12");

  // Deleting there draws the rest back and blanks the cell it leaves.
  ScriptDevice deleting = typed(std::string(77, '1') + "23<H><D>\n");
  run = testing::run_script([&](Console& con) { reply = con.prompt_text("N"); }, deleting);
  EXPECT_EQ(reply, std::string(76, '1') + "23");
  EXPECT_EQ(row_of(run.last(), 1), "N? " + std::string(76, '1') + "2");
  EXPECT_EQ(row_of(run.last(), 2), "3");
}

TEST(LineEditor, AnInsertionThatRunsPastRowTwentyFourScrollsAsTypingWould) {
  std::string reply;
  ScriptDevice device = typed(std::string(77, 'a') + "<H>b\n");
  const auto run = testing::run_script(
      [&](Console& con) {
        con.print_text("TOP");
        con.locate(24, 1);
        reply = con.prompt_text("N");
      },
      device);
  EXPECT_EQ(reply, "b" + std::string(77, 'a'));
  // Row 1 scrolled off; the line end after the reply scrolled once more.
  EXPECT_EQ(row_of(run.last(), 22), "N? b" + std::string(76, 'a'));
  EXPECT_EQ(row_of(run.last(), 23), "a");
  EXPECT_EQ(row_of(run.last(), 24), "");
}

TEST(LineEditor, AFullReplyTakesNoInsertion) {
  std::string reply;
  ScriptDevice device = typed(std::string(255, 'k') + "<H>x<E>y\n");
  testing::run_script([&](Console& con) { reply = con.prompt_text(""); }, device);
  EXPECT_EQ(reply, std::string(255, 'k'));
}

// Records where the cursor stands at every showing of the echo.
class CursorDevice final : public Device {
 public:
  explicit CursorDevice(std::vector<std::string> keys) : keys_(keys.begin(), keys.end()) {}
  std::string wait_key() override {
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::optional<std::string> poll_key() override { return std::nullopt; }
  void show(const ScreenState& picture, ShowReason reason) override {
    if (reason == ShowReason::reply_echo) columns.push_back(picture.cursor_column);
  }
  TimeOfDay time_of_day() override { return {}; }
  std::vector<int> columns;

 private:
  std::deque<std::string> keys_;
};

TEST(LineEditor, TheCursorShowsWhereTheNextKeyGoes) {
  CursorDevice device({"a", "b", "c", keys::left, keys::home, "X", keys::del, keys::end, keys::enter});
  run_on_device(device, [](Console& con) { con.prompt_text("W"); });  // "W? " ends in column 3
  EXPECT_EQ(device.columns, (std::vector<int>{5, 6, 7, 6, 4, 5, 5, 7}));
}

}  // namespace
}  // namespace console
