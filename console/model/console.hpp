#pragma once
// The one object every program talks to: the emulated text screen and plot
// surface with the print statement and number formats, the line prompt, the
// key wait, the intro text and the clock. It keeps the exact state of the
// screen and shows it through a Device only when the program waits, ends, or
// works for long.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console_notes.hpp"
#include "device.hpp"
#include "history.hpp"
#include "intro_text.hpp"
#include "number_format.hpp"
#include "plot_surface.hpp"
#include "row_log.hpp"
#include "text_screen.hpp"

namespace console {

// The separator after a print item: a line end, or the cursor stays behind it.
enum class After { line_end, stay };

class Console {
 public:
  explicit Console(Device& device);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // --- Printing -----------------------------------------------------------
  void clear_screen();
  void locate(int row, int column);
  void print_text(std::string_view text, After after = After::line_end);
  void print_number(float value, After after = After::line_end);
  void print_spaces(int count);
  void use_pattern(std::string_view pattern);
  void end_statement();
  // The current screen's colours: the foreground of printed text and lines,
  // and the background (on the plot surface, what colour 0 shows as).
  void set_colours(int foreground, int background);

  // --- The plot surface ---------------------------------------------------
  // Makes the plot surface current, writing on the active page and showing
  // the visual one (the active page when omitted; page 0 when both are
  // omitted). Coming from the text screen it starts empty, cursor at row 1,
  // column 1, white on black; when already current it only changes the
  // pages. The colour switch changes nothing the suite's pictures show.
  void enter_plot_surface(int colour_switch, std::optional<int> active_page = std::nullopt,
                          std::optional<int> visual_page = std::nullopt);
  // Makes the text screen current again, empty, light grey on black.
  void leave_plot_surface();
  // A solid line on the active page in the foreground colour, both end
  // points included, clipped at the edges of the surface.
  void draw_line(int x1, int y1, int x2, int y2);
  void draw_line(float x1, float y1, float x2, float y2);

  // --- Input --------------------------------------------------------------
  float prompt_number(std::string_view prompt);
  std::string prompt_text(std::string_view prompt);
  // The C/R pause: a line prompt whose reply is not used.
  void pause(std::string_view prompt = "C/R TO CONTINUE");
  std::string wait_key();
  // A key that is already waiting, or the empty text.
  std::string poll_key();
  static float key_value(std::string_view key);
  // wait_key, then the key's value rounded to a whole number.
  int key_choice();

  void set_intro_text(std::span<const std::string_view> lines) { intro_.set_lines(lines); }
  // Announces a showing of this many intro lines.
  void start_intro_showing(int line_count) { intro_.start_showing(line_count); }
  std::string read_intro_line() { return intro_.read_line(); }

  // Seconds since midnight, in hundredths.
  float clock_seconds();

  // Shows the picture as it stands and keeps it there for this long: a
  // brief state of the screen during long work (a blank between two
  // showings of a message) that would otherwise never reach the device.
  void hold_picture(std::chrono::milliseconds duration);

  // Ends the program from anywhere; run_program catches it.
  [[noreturn]] void end_program();

  // --- Seen by run_program, devices and tests ----------------------------
  // Ends the run if a signal came or the arithmetic overflowed or divided by zero.
  void check_faults();
  // Shows a fault message on a row of its own.
  void show_fault(std::string_view message);
  void show_ended();

  ScreenState screen_state() const;
  const TextScreen& text_screen() const { return text_; }
  const PlotSurface& plot_surface() const { return plot_; }
  bool on_plot_surface() const { return on_plot_; }
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }

  // --- Bookkeeping beside the model: no effect on any screen -------------
  // Long work tells how far it has come (points done of the total; a total
  // of 0 when it is not known), for a status line to show.
  void note_work(std::string_view what, long done, long total);
  // Where the rows that scroll off go besides the history (--log).
  void set_log(RowLog* log) { log_ = log; }
  const History& history() const { return history_; }
  const ConsoleNotes& notes() const { return notes_; }

 private:
  // What the print statement writes on: the current screen.
  CharacterGrid& grid() { return on_plot_ ? static_cast<CharacterGrid&>(plot_) : text_; }
  PlotSurface& drawing_surface();
  void write_char(char ch);
  void write_text(std::string_view text);
  template <class Grid>
  void write_text_on(Grid& grid, std::string_view text);
  void line_end();
  void apply_fit_rule(std::size_t length);
  void close_statement();
  void finish_item(After after);
  std::string ask(std::string_view prompt);
  std::string read_reply();
  // Where one character of a reply was echoed (a cursor position, with the
  // scrolls done by then, so that it can be found after later ones).
  struct ReplyPlace {
    int row;
    int column;
    long scroll_count;
  };
  int current_row(const ReplyPlace& place) const;
  void place_cursor(const ReplyPlace& place);
  void echo_reply_from(const std::string& reply, std::vector<ReplyPlace>& places, std::size_t first,
                       ReplyPlace& end);
  std::string next_key();
  void show(ShowReason reason);
  void note_output();
  void keep_row(int row);
  void keep_scrolled_page();

  Device& device_;
  TextScreen text_;
  PlotSurface plot_;
  bool on_plot_ = false;
  IntroText intro_;

  int row_ = 1;
  int column_ = 1;  // 81 while a wrap is pending
  long scroll_count_ = 0;
  bool cursor_visible_ = false;
  std::optional<PatternScanner> pattern_;
  PatternCache patterns_;
  std::string item_;  // scratch text of one item

  History history_;
  RowLog* log_ = nullptr;
  ConsoleNotes notes_;
  // The text screen has scrolled since it was last cleared: when it is
  // cleared, its rows follow the scrolled ones into the history, so that a
  // listing is kept whole.
  bool page_scrolled_ = false;
  bool pausing_ = false;

  int until_clock_check_ = 0;
  std::chrono::steady_clock::time_point last_show_{};
};

}  // namespace console
