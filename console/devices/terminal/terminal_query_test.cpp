/*
 * Runs ask_terminal against a terminal played by two pipes and checks what it makes of the
 * replies. A ScriptedTerminal writes scripted bytes from its own thread while the test thread
 * waits in ask; the answers then go to choose_graphics or are compared field by field. Pipes are
 * not terminals, so the echo and line editing settings are not touched here. The cell size test
 * feeds an AnswerReader directly, and the last test covers the setting that forces a mode.
 */
#include "terminal_query.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace console {
namespace {

using namespace std::chrono_literals;

// A terminal played by two pipes: what the program writes is kept, and
// the terminal's answers wait in the other pipe, sent at once or later.
class ScriptedTerminal {
 public:
  ScriptedTerminal() {
    EXPECT_EQ(pipe(to_program_), 0);
    EXPECT_EQ(pipe(from_program_), 0);
  }
  // The thread writes to to_program_, so it is joined before the pipes close; destroying a
  // joinable std::thread would also end the program. A test that scripts no answer has no thread
  // to join.
  ~ScriptedTerminal() {
    if (answering_.joinable()) answering_.join();
    for (int fd : {to_program_[0], to_program_[1], from_program_[0], from_program_[1]}) ::close(fd);
  }
  // Takes one script per terminal: assigning to answering_ while it still holds a running thread
  // would end the program. The bytes are captured by value because the thread may outlive the
  // caller's string.
  void answer(const std::string& bytes, std::chrono::milliseconds after = 0ms) {
    answering_ = std::thread([this, bytes, after] {
      std::this_thread::sleep_for(after);
      write_all(bytes);
    });
  }
  // Expects one write to take everything, which holds for scripts that fit in the pipe's free
  // space.
  void write_all(const std::string& bytes) {
    EXPECT_EQ(write(to_program_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // The first pieces at once, one write each, the last ones 30 ms later.
  void answer_in_pieces(std::vector<std::string> now, std::vector<std::string> later) {
    // Separate writes do not promise separate reads: pieces already waiting in the pipe may arrive
    // together. The pause makes it likely that the later ones come in a read of their own.
    answering_ = std::thread([this, now, later] {
      for (const std::string& piece : now) write_all(piece);
      std::this_thread::sleep_for(30ms);
      for (const std::string& piece : later) write_all(piece);
    });
  }
  // A long limit where the answers end with the device attributes, which end
  // the wait: a loaded machine may take its time and the test still holds.
  TerminalAnswers ask(std::chrono::milliseconds limit = 10s) { return ask_terminal(to_program_[0], from_program_[1], limit); }
  // Call it after ask: this object keeps the write end open, so a read from an empty pipe would
  // block rather than report the end. A single read is enough, as the queries are far shorter than
  // 4096 bytes.
  std::string queries_received() {
    std::string got(4096, '\0');
    const ssize_t size = read(from_program_[0], got.data(), got.size());
    got.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return got;
  }

 private:
  // In each pair, index 0 is the end to read from and index 1 the end to write to.
  int to_program_[2]{};
  int from_program_[2]{};
  std::thread answering_;
};

const std::string kitty_ok = "\x1b_Gi=31;OK\x1b\\";
const std::string kitty_refused = "\x1b_Gi=31;ENOTSUPPORTED:unknown\x1b\\";
const std::string plain_attributes = "\x1b[?62;22c";
// The first field, 63, is the terminal class and is skipped; the 4 among the later fields is what
// sets sixel.
const std::string sixel_attributes = "\x1b[?63;1;2;4;6;9;15;22c";

TEST(TerminalQuery, TheChoiceFollowsWhatTheTerminalAnswers) {
  // The last two fields are the modes expected from the same answers when the cell glyphs are
  // braille and when they are ascii.
  struct Case {
    const char* terminal;
    std::string answers;
    GraphicsMode braille_locale;
    GraphicsMode ascii_locale;
  };
  // In "?4;6c" the 4 stands first, where the search for sixel does not look. In "?62;c" the empty
  // last field reads as 0, giving 62 and 0, so the reply is still well formed and ends the wait.
  const Case cases[] = {
      {"kitty graphics", kitty_ok + plain_attributes, GraphicsMode::kitty, GraphicsMode::kitty},
      {"sixel only", sixel_attributes, GraphicsMode::sixel, GraphicsMode::sixel},
      {"both", kitty_ok + sixel_attributes, GraphicsMode::kitty, GraphicsMode::kitty},
      {"neither", plain_attributes, GraphicsMode::braille, GraphicsMode::ascii},
      {"kitty query refused", kitty_refused + plain_attributes, GraphicsMode::braille, GraphicsMode::ascii},
      {"4 as the terminal class only", "\x1b[?4;6c", GraphicsMode::braille, GraphicsMode::ascii},
      {"an empty last field", kitty_ok + "\x1b[?62;c", GraphicsMode::kitty, GraphicsMode::kitty},
  };
  for (const Case& c : cases) {
    ScriptedTerminal terminal;
    terminal.answer(c.answers);
    const auto start = std::chrono::steady_clock::now();
    const TerminalAnswers answers = terminal.ask();
    // The device attributes end the wait: the time limit is not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << c.terminal;
    EXPECT_TRUE(answers.attributes) << c.terminal;
    EXPECT_EQ(choose_graphics(answers, PlotGlyphs::braille), c.braille_locale) << c.terminal;
    EXPECT_EQ(choose_graphics(answers, PlotGlyphs::ascii), c.ascii_locale) << c.terminal;
    EXPECT_EQ(answers.typed, "") << c.terminal;
    EXPECT_EQ(terminal.queries_received(), terminal_queries) << c.terminal;
  }
}

TEST(TerminalQuery, ATerminalThatNeverAnswersCostsTheTimeLimitAndGivesCells) {
  ScriptedTerminal terminal;
  const auto start = std::chrono::steady_clock::now();
  const TerminalAnswers answers = terminal.ask(100ms);
  const auto waited = std::chrono::steady_clock::now() - start;
  // ask_terminal counts the time left in whole milliseconds and stops at 0, so it may return a
  // fraction early; the bound leaves room for that.
  EXPECT_GE(waited, 95ms);
  EXPECT_LT(waited, 2s);  // and no more, however slow the machine
  EXPECT_EQ(choose_graphics(answers, PlotGlyphs::braille), GraphicsMode::braille);
  EXPECT_EQ(answers.typed, "");
}

TEST(TerminalQuery, AnAnswerInPiecesWithinTheLimitIsRead) {
  ScriptedTerminal terminal;
  // The cell size reply is split inside the number 20 and the attributes before their 4, so both
  // are right only if the reader keeps the unfinished sequence from one feed to the next.
  terminal.answer_in_pieces({kitty_ok + "\x1b[6;2", "0;10t\x1b[?62;"}, {"4c"});
  const TerminalAnswers answers = terminal.ask();
  EXPECT_TRUE(answers.kitty);
  EXPECT_TRUE(answers.sixel);
  EXPECT_EQ(answers.cell, (CellSize{10, 20}));
  EXPECT_EQ(answers.typed, "");
}

TEST(TerminalQuery, MalformedAnswersAreDroppedNeverTakenAsKeys) {
  struct Case {
    const char* what;
    std::string answers;
  };
  // None of these sets attributes, so each case waits out its 100 ms. A space or colon after the 4
  // stops the number short of its field's end, which voids the whole list. The size reply has two
  // fields where three are needed. The string passes 512 bytes unended, after which the reader
  // skips the rest instead of storing it.
  const Case cases[] = {
      {"attributes without a final byte", "\x1b[?62;4"},
      {"attributes with an intermediate byte", "\x1b[?62;4 c"},
      {"attributes with a junk parameter", "\x1b[?62;4:1c"},
      {"a graphics reply never ended", "\x1b_Gi=31;OK"},
      {"a cell size with a missing field", "\x1b[6;20t"},
      {"an endless string", "\x1bP" + std::string(2000, 'x')},
  };
  for (const Case& c : cases) {
    ScriptedTerminal terminal;
    terminal.answer(c.answers);
    const TerminalAnswers answers = terminal.ask(100ms);
    EXPECT_FALSE(answers.kitty) << c.what;
    EXPECT_FALSE(answers.sixel) << c.what;
    EXPECT_FALSE(answers.cell.has_value()) << c.what;
    EXPECT_EQ(choose_graphics(answers, PlotGlyphs::braille), GraphicsMode::braille) << c.what;
    // Only the bytes after the junk's end may be keys; here there are none.
    EXPECT_EQ(answers.typed, "") << c.what;
  }
}

TEST(TerminalQuery, AReplyCutOffByTheLimitIsKeptForTheRestToFollow) {
  ScriptedTerminal terminal;
  // The attributes lack their final byte, so the limit ends the wait; the whole replies before
  // them still count.
  terminal.answer("5" + kitty_ok + "\x1b[6;20;10t\x1b[?62;");
  const TerminalAnswers answers = terminal.ask(100ms);
  EXPECT_EQ(answers.typed, "5");
  EXPECT_EQ(answers.unfinished, "\x1b[?62;");
  EXPECT_TRUE(answers.kitty);
}

TEST(TerminalQuery, KeysTypedWhileAskingAreKeptInOrder) {
  ScriptedTerminal terminal;
  // "1", then the Up arrow, then Enter among the replies.
  terminal.answer("1" + kitty_ok + "\x1b[A" + "\x1b[6;20;10t" + "\r" + sixel_attributes);
  const TerminalAnswers answers = terminal.ask();
  // The arrow is a CSI sequence without a reply's marks, so it is kept whole, while the size reply
  // between it and Enter leaves no trace.
  EXPECT_EQ(answers.typed, "1\x1b[A\r");
  EXPECT_TRUE(answers.kitty);
  EXPECT_TRUE(answers.sixel);
}

TEST(TerminalQuery, TheCellSizeComesFromTheDriverThenTheCellAnswerThenTheWindowAnswer) {
  AnswerReader reader;
  // Replies give height before width: the cell is 9 wide and 18 high, the window 1000 by 700.
  reader.feed("\x1b[6;18;9t\x1b[4;700;1000t");
  const TerminalAnswers both = reader.finish();
  AnswerReader window_only_reader;
  window_only_reader.feed("\x1b[4;500;800t");
  const TerminalAnswers window_only = window_only_reader.finish();
  // The driver's window wins: 880 / 80 = 11 and 600 / 30 = 20. With zeros from the driver the cell
  // reply is used as it stands, not the window's 1000 / 80. With only a window reply, 800 / 80 =
  // 10 and 500 / 25 = 20.
  EXPECT_EQ(learned_cell_size({880, 600}, 80, 30, both), (CellSize{11, 20}));
  EXPECT_EQ(learned_cell_size({0, 0}, 80, 30, both), (CellSize{9, 18}));
  EXPECT_EQ(learned_cell_size({0, 0}, 80, 25, window_only), (CellSize{10, 20}));
  EXPECT_FALSE(learned_cell_size({0, 0}, 80, 25, TerminalAnswers{}).has_value());
}

TEST(GraphicsSetting, TheVariableForcesAModeAndAnUnknownValueIsRefused) {
  // An unset variable and an empty one both force nothing, and the empty one is no error.
  EXPECT_FALSE(graphics_setting(nullptr).forced.has_value());
  EXPECT_FALSE(graphics_setting("").forced.has_value());
  EXPECT_TRUE(graphics_setting("").error.empty());
  EXPECT_EQ(graphics_setting("kitty").forced, GraphicsMode::kitty);
  EXPECT_EQ(graphics_setting("sixel").forced, GraphicsMode::sixel);
  EXPECT_EQ(graphics_setting("braille").forced, GraphicsMode::braille);
  EXPECT_EQ(graphics_setting("ascii").forced, GraphicsMode::ascii);
  // The match is exact: a capital letter or a trailing space is refused, with an error and no
  // forced mode.
  for (const char* wrong : {"Kitty", "png", "sixel ", "none"}) {
    EXPECT_FALSE(graphics_setting(wrong).forced.has_value()) << wrong;
    EXPECT_EQ(graphics_setting(wrong).error, "FOURIER_LAB_GRAPHICS must be kitty, sixel, braille or ascii") << wrong;
  }
}

}  // namespace
}  // namespace console
