#include "terminal_device.hpp"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "console_notes.hpp"
#include "keys.hpp"
#include "local_clock.hpp"
#include "pending_signal.hpp"
#include "grid_text.hpp"
#include "terminal_picture.hpp"
#include "terminal_query.hpp"
#include "program_end.hpp"
#include "status_line.hpp"
#include "terminal_colours.hpp"
#include "terminal_restore.hpp"

namespace console {
namespace {

// What curses turns on, recorded with the terminal's own sequence for
// turning it off, for the restore on every way out.
void record_curses_undo() {
  const auto record = [](TerminalUndo what, const char* capability) {
    const char* value = tigetstr(capability);
    if (value != nullptr && value != reinterpret_cast<const char*>(-1))
      set_terminal_undo(what, without_padding(value));
  };
  record(TerminalUndo::attributes, "sgr0");
  record(TerminalUndo::keypad, "rmkx");
  record(TerminalUndo::cursor, "cnorm");
  record(TerminalUndo::alternate_screen, "rmcup");
}


std::uint32_t filled_rows(const DisplayGrid& grid) {
  std::uint32_t filled = 0;
  for (int row = 0; row < screen_rows; ++row)
    for (int column = 0; column < screen_columns; ++column)
      if (grid[static_cast<std::size_t>(row * screen_columns + column)].glyph != U' ') {
        filled |= 1u << row;
        break;
      }
  return filled;
}

}  // namespace

TerminalDevice::TerminalDevice(PlotGlyphs glyphs, std::optional<GraphicsMode> forced) : glyphs_(glyphs) {
  termios original{};
  tcgetattr(STDIN_FILENO, &original);
  hold_terminal(STDIN_FILENO, STDOUT_FILENO, original);
  set_up_graphics(forced);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    release_terminal();
    throw std::runtime_error("the terminal type is unknown to curses");
  }
  record_curses_undo();
  // Keys typed while the terminal was asked are read first, in order, then
  // the beginning of a reply that the wait cut off, whose rest follows.
  const std::string& unfinished = answers_.unfinished;
  for (auto byte = unfinished.rbegin(); byte != unfinished.rend(); ++byte) ungetch(static_cast<unsigned char>(*byte));
  for (auto byte = typed_during_start_.rbegin(); byte != typed_during_start_.rend(); ++byte)
    ungetch(static_cast<unsigned char>(*byte));
  open_ = true;
  cbreak();  // Ctrl-C stays a signal
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  if (has_colors()) {
    start_color();
    use_default_colors();
  }
}

TerminalDevice::~TerminalDevice() { close(); }

void TerminalDevice::close() {
  if (!open_) return;
  open_ = false;
  if (pictures_ && pictures_->showing()) {
    // The last screen stays as text on the shell's screen; the picture goes.
    send_picture_bytes(pictures_->remove());
    if (pictures_->mode() == GraphicsMode::sixel) {
      clear();
      refresh();
    }
  }
  if (mouse_on_) mousemask(0, nullptr);
  // Without an alternate screen what curses drew stays on the shell's
  // screen, the status line with it, and the last screen is written after
  // it: the window is cleared first, so that nothing of it is left above.
  if (!has_alternate_screen()) {
    erase();
    refresh();
  }
  // The same restore as a signal's, while the alternate screen with what is
  // drawn on it is still there to be undone. What curses then writes
  // itself repeats part of it, harmlessly.
  restore_terminal();
  endwin();
  if (mouse_on_) {
    std::fwrite(mouse_reporting_off.data(), 1, mouse_reporting_off.size(), stdout);
    mouse_on_ = false;
  }
  delscreen(screen_);
  screen_ = nullptr;
  release_terminal();
  // The programs end leaving their screen as it is: put it on the normal
  // screen, where the shell prompt will follow it.
  if (have_picture_) {
    const std::string text = grid_text(grid_);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The status line as it stood at the end goes under it, as plain text.
    if (!final_status_.empty()) std::fprintf(stdout, "%s\n", final_status_.c_str());
    std::fflush(stdout);
  }
}

bool TerminalDevice::has_alternate_screen() {
  const char* enter = tigetstr("smcup");
  return enter != nullptr && enter != reinterpret_cast<const char*>(-1) && *enter != '\0';
}

short TerminalDevice::colour_pair(int foreground, int background) {
  if (!has_colors()) return 0;
  // Light grey on black is the terminal's own default look.
  if (foreground == 7 && background == 0) return 0;
  short& pair = pairs_[static_cast<std::size_t>(foreground * 16 + background)];
  if (pair == 0 && next_pair_ < COLOR_PAIRS) {
    const TerminalColours shown = terminal_colours(foreground, background, COLORS);
    init_pair(next_pair_, shown.foreground, shown.background);
    pair = next_pair_++;
  }
  return pair;
}

void TerminalDevice::put_cell(int window_row, int window_column, const DisplayCell& cell) {
  const wchar_t text[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
  attr_t attributes = A_NORMAL;
  if (has_colors() && terminal_colours(cell.foreground, cell.background, COLORS).bold) attributes |= A_BOLD;
  cchar_t shown;
  setcchar(&shown, text, attributes, colour_pair(cell.foreground, cell.background), nullptr);
  mvadd_wch(window_row, window_column, &shown);
}

void TerminalDevice::draw_screen_rows() {
  // Under a picture the cells stay blank, so that no text shows through it.
  const CellArea covered = pictures_ && pictures_->has_plot() ? picture_area() : CellArea{0, 0, 0, 0, 1};
  static const DisplayCell blank{};
  for (int i = 0; i < view_.rows; ++i) {
    const int window_row = view_.top + i;
    const int row = view_.first_row + i - 1;
    for (int column = 0; column < view_.columns; ++column) {
      const int window_column = view_.left + column;
      const bool under_picture = window_row >= covered.top && window_row < covered.top + covered.rows &&
                                 window_column >= covered.left && window_column < covered.left + covered.columns;
      put_cell(window_row, window_column,
               under_picture ? blank : grid_[static_cast<std::size_t>(row * screen_columns + column)]);
    }
  }
}

void TerminalDevice::draw() {
  erase();
  view_ = current_view();
  if (browser_.is_open()) {
    draw_history_rows();
  } else {
    draw_screen_rows();
    const bool unicode = glyphs_ == PlotGlyphs::braille;
    // A picture shows every row, squeezed: nothing is hidden then.
    const bool squeezed_picture = pictures_ && pictures_->has_plot();
    if (squeezed_picture) view_.hidden_above = view_.hidden_below = false;
    attron(A_REVERSE);
    if (view_.hidden_above) mvaddstr(view_.top, view_.marker_column, unicode ? "\u25b2" : "^");
    if (view_.hidden_below) mvaddstr(view_.top + view_.rows - 1, view_.marker_column, unicode ? "\u25bc" : "v");
    attroff(A_REVERSE);
  }
  if (view_.notice_row >= 0) {
    static constexpr std::string_view notice = " Enlarge this window to 80x24 to see the whole screen ";
    attron(A_REVERSE);
    mvaddnstr(view_.notice_row, 0, notice.data(), COLS < static_cast<int>(notice.size()) ? COLS : static_cast<int>(notice.size()));
    attroff(A_REVERSE);
  }
  draw_status_line();
  const int cursor_column = cursor_column_ > screen_columns ? screen_columns : cursor_column_;
  if (cursor_visible_ && !browser_.is_open() && view_.shows_row(cursor_row_) && cursor_column <= view_.columns) {
    move(view_.top + cursor_row_ - view_.first_row, view_.left + cursor_column - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
  refresh();
}

terminal::View TerminalDevice::current_view() const {
  return terminal::compute_view({LINES, COLS, cursor_row_, filled_rows(grid_)});
}

void TerminalDevice::show(const ScreenState& picture, ShowReason reason) {
  last_reason_ = reason;
  notes_ = picture.notes;
  if (is_wait(reason) && has_history()) turn_mouse_on();
  grid_ = render(picture, glyphs_);
  have_picture_ = true;
  last_picture_ = picture;
  // The status line stays under the last screen only for the time it tells,
  // which the program's own clock cannot show; the name alone is not kept.
  if (reason == ShowReason::ended && notes_ != nullptr && notes_->clock_readings >= 2 && LINES > screen_rows &&
      COLS >= screen_columns)
    final_status_ = status_line_text();
  cursor_row_ = picture.cursor_row;
  cursor_column_ = picture.cursor_column;
  cursor_visible_ = picture.cursor_visible;
  update_picture(picture);
}

std::optional<std::string> TerminalDevice::read_key() {
  while (std::optional<RawKey> key = read_raw_key()) {
    if (key->kind == terminal::KeyKind::text) return key->text;
    // Shift with Up or Down, outside a wait: a key without a scan code, as before.
    if (key->kind == terminal::KeyKind::shift_up || key->kind == terminal::KeyKind::shift_down)
      return keys::unidentified;
  }
  return std::nullopt;
}

std::string TerminalDevice::wait_key() {
  while (true) {
    act_on_pending_signal();
    if (std::optional<RawKey> key = read_raw_key()) {
      if (std::optional<std::string> text = take_at_wait(*key)) return *text;
      continue;
    }
    // Sleep until a byte arrives or a signal (Ctrl-C, a resize) wakes us.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, -1) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      // The terminal has gone. Keys typed before it went come first, and a
      // signal that came with it (a hang-up) wins over the end of input.
      if (std::optional<RawKey> key = read_raw_key()) {
        if (std::optional<std::string> text = take_at_wait(*key)) return *text;
        continue;
      }
      act_on_pending_signal();
      if ((input.revents & POLLHUP) != 0) throw InputExhausted{"the terminal was closed while the program waited"};
      throw InputFailed{(input.revents & POLLNVAL) != 0 ? "cannot read the terminal: Bad file descriptor"
                                                         : "cannot read the terminal: Input/output error"};
    }
  }
}

std::optional<std::string> TerminalDevice::poll_key() {
  act_on_pending_signal();
  return read_key();
}

TimeOfDay TerminalDevice::time_of_day() { return local_time_of_day(); }

}  // namespace console
