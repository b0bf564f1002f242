#pragma once
// Asking the terminal at start-up what it can show: the kitty graphics
// query, the cell size in pixels (CSI 16 t) and the window size in pixels
// (CSI 14 t), then the primary device attributes, which every terminal
// answers last, so that its reply ends the wait. A terminal that answers
// nothing costs the time limit and no more.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "graphics_mode.hpp"
#include "screen_image.hpp"

namespace console {

// The queries, in the order the replies are expected.
inline constexpr std::string_view terminal_queries =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"  // a 1x1 image, only checked, never stored
    "\x1b[16t"
    "\x1b[14t"
    "\x1b[c";

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct TerminalAnswers {
  bool kitty = false;           // the graphics query was answered OK
  bool sixel = false;           // the device attributes list 4
  bool attributes = false;      // the device attributes arrived: no more answers will come
  std::optional<CellSize> cell;        // CSI 6 ; height ; width t
  std::optional<PixelSize> window;     // CSI 4 ; height ; width t
  // Bytes that were no answer, in order: keys the user typed meanwhile.
  std::string typed;
  // A reply still arriving when the wait ended, as far as it came: the
  // terminal device reads the rest as a report, never as keys.
  std::string unfinished;
};

// Takes one whole reply (an escape sequence from ESC to its end) into the
// answers: at start-up, and later when a reply comes after the wait.
void take_reply(TerminalAnswers& answers, std::string_view sequence);

// Reads the terminal's replies as they come; a reply cut off or not
// understood is dropped whole, never handed on as keys.
class AnswerReader {
 public:
  void feed(std::string_view bytes);
  // The answers so far; an unfinished sequence at the end is dropped.
  TerminalAnswers finish();
  bool complete() const { return answers_.attributes; }

 private:
  TerminalAnswers answers_;
  std::string pending_;  // an escape sequence begun and not yet ended
  bool skipping_ = false;
  char previous_ = '\0';  // inside a string too long to be a reply: dropped to its end
};

// Sends the queries to output_fd and reads the replies from input_fd until
// the device attributes come or the time limit passes. On a terminal, its
// echo and line editing are off meanwhile and restored after.
TerminalAnswers ask_terminal(int input_fd, int output_fd, std::chrono::milliseconds limit);

// Kitty graphics first, then sixel, then cells of the given glyphs.
GraphicsMode choose_graphics(const TerminalAnswers& answers, PlotGlyphs cell_glyphs);

// The cell size from the window size in pixels the terminal driver knows
// (zero where it does not), else the terminal's answers, else nothing.
std::optional<CellSize> learned_cell_size(PixelSize driver_window, int columns, int rows,
                                          const TerminalAnswers& answers);

// What is assumed when the cell size cannot be learned.
inline constexpr CellSize assumed_cell_size{10, 20};

}  // namespace console
