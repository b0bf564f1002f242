#include "terminal_device.hpp"

#include <curses.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "interrupt.hpp"
#include "keys.hpp"
#include "local_clock.hpp"
#include "program_end.hpp"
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

std::string decode_function_key(wint_t code) {
  switch (code) {
    case KEY_UP: return keys::up;
    case KEY_DOWN: return keys::down;
    case KEY_LEFT: return keys::left;
    case KEY_RIGHT: return keys::right;
    case KEY_HOME: return keys::home;
    case KEY_END: return keys::end;
    case KEY_PPAGE: return keys::page_up;
    case KEY_NPAGE: return keys::page_down;
    case KEY_IC: return keys::insert;
    case KEY_DC: return keys::del;
    case KEY_ENTER: return keys::enter;
    case KEY_BACKSPACE: return keys::backspace;
    case KEY_F(11): return keys::scan_code(133);
    case KEY_F(12): return keys::scan_code(134);
    case KEY_BTAB: return keys::shift_tab;
    default: break;
  }
  for (int number = 1; number <= 10; ++number)
    if (code == static_cast<wint_t>(KEY_F(number))) return keys::function(number);
  return keys::unidentified;
}

}  // namespace

TerminalDevice::TerminalDevice(PlotGlyphs glyphs) : glyphs_(glyphs) {
  termios original{};
  tcgetattr(STDIN_FILENO, &original);
  hold_terminal(STDIN_FILENO, STDOUT_FILENO, original);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    release_terminal();
    throw std::runtime_error("the terminal type is unknown to curses");
  }
  record_curses_undo();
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
  // The same restore as a signal's, while the alternate screen with what is
  // drawn on it is still there to be undone. What curses then writes
  // itself repeats part of it, harmlessly.
  restore_terminal();
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  release_terminal();
  // The programs end leaving their screen as it is: put it on the normal
  // screen, where the shell prompt will follow it.
  if (have_picture_) {
    const std::string text = grid_text(grid_);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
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

void TerminalDevice::draw() {
  const int rows = LINES < screen_rows ? LINES : screen_rows;
  const int columns = COLS < screen_columns ? COLS : screen_columns;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const DisplayCell& cell = grid_[static_cast<std::size_t>(row * screen_columns + column)];
      const wchar_t text[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
      attr_t attributes = A_NORMAL;
      if (has_colors() && terminal_colours(cell.foreground, cell.background, COLORS).bold) attributes |= A_BOLD;
      cchar_t shown;
      setcchar(&shown, text, attributes, colour_pair(cell.foreground, cell.background), nullptr);
      mvadd_wch(row, column, &shown);
    }
  }
  if (rows < screen_rows || columns < screen_columns) {
    static constexpr std::string_view notice = " Enlarge this window to 80x25 to see the whole screen ";
    attron(A_REVERSE);
    mvaddnstr(rows - 1, 0, notice.data(), COLS < static_cast<int>(notice.size()) ? COLS : static_cast<int>(notice.size()));
    attroff(A_REVERSE);
  }
  const int cursor_column = cursor_column_ > screen_columns ? screen_columns : cursor_column_;
  if (cursor_visible_ && cursor_row_ <= rows && cursor_column <= columns) {
    move(cursor_row_ - 1, cursor_column - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
  refresh();
}

void TerminalDevice::show(const Picture& picture, ShowReason reason) {
  (void)reason;
  grid_ = render(picture, glyphs_);
  have_picture_ = true;
  cursor_row_ = picture.cursor_row;
  cursor_column_ = picture.cursor_column;
  cursor_visible_ = picture.cursor_visible;
  draw();
}

std::optional<std::string> TerminalDevice::read_key() {
  while (true) {
    wint_t ch = 0;
    const int kind = get_wch(&ch);
    if (kind == ERR) return std::nullopt;
    if (kind == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        clear();
        if (have_picture_) draw();
        continue;
      }
      return decode_function_key(ch);
    }
    return keys::for_character(static_cast<char32_t>(ch));
  }
}

std::string TerminalDevice::wait_key() {
  while (true) {
    act_on_pending_signal();
    if (std::optional<std::string> key = read_key()) return *key;
    // Sleep until a byte arrives or a signal (Ctrl-C, a resize) wakes us.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, -1) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      // The terminal has gone. Keys typed before it went come first, and a
      // signal that came with it (a hang-up) wins over the end of input.
      if (std::optional<std::string> key = read_key()) return *key;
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
