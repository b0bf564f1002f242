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

#include "interrupt.hpp"
#include "keys.hpp"
#include "local_clock.hpp"
#include "pictures/terminal_picture.hpp"
#include "pictures/terminal_query.hpp"
#include "terminal_colours.hpp"

namespace console {
namespace {

termios saved_terminal{};
// What the pictures must undo; set once the graphics mode is known.
const char* volatile picture_restore = "";

// Called from a signal handler: only async-signal-safe calls.
void restore_terminal_in_emergency() {
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
  const char* undo = picture_restore;
  std::size_t undo_length = 0;
  while (undo[undo_length] != '\0') ++undo_length;
  if (undo_length > 0) [[maybe_unused]] ssize_t undone = write(STDOUT_FILENO, undo, undo_length);
  static const char reset[] = "\x1b[0m\x1b[?25h\x1b[?1049l\r\n";
  [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, reset, sizeof reset - 1);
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

TerminalDevice::TerminalDevice(PlotGlyphs glyphs, std::optional<GraphicsMode> forced) : glyphs_(glyphs) {
  tcgetattr(STDIN_FILENO, &saved_terminal);
  set_emergency_restore(restore_terminal_in_emergency);
  choose_graphics(forced);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    set_emergency_restore(nullptr);
    throw std::runtime_error("the terminal type is unknown to curses");
  }
  // Keys typed while the terminal was asked are read first, in order.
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
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  set_emergency_restore(nullptr);
  picture_restore = "";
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
  // Under a picture the cells stay blank, so that no text shows through it.
  const CellArea covered = pictures_ && pictures_->has_plot() ? picture_area() : CellArea{0, 0, 0, 0, 1};
  static const DisplayCell blank{};
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const bool under_picture = row >= covered.top && row < covered.top + covered.rows && column >= covered.left &&
                                 column < covered.left + covered.columns;
      const DisplayCell& cell = under_picture ? blank : grid_[static_cast<std::size_t>(row * screen_columns + column)];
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
  update_picture(picture);
}

std::optional<std::string> TerminalDevice::read_key() {
  while (true) {
    wint_t ch = 0;
    const int kind = get_wch(&ch);
    if (kind == ERR) return std::nullopt;
    if (kind == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        clear();
        if (pictures_) {
          redraw_picture_after_resize();
        } else if (have_picture_) {
          draw();
        }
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
    ::poll(&input, 1, -1);
  }
}

std::optional<std::string> TerminalDevice::poll_key() {
  act_on_pending_signal();
  return read_key();
}

TimeOfDay TerminalDevice::time_of_day() { return local_time_of_day(); }

// --- Pictures of the plot surface ---------------------------------------------

namespace {

// How long the terminal may take to answer at start-up.
constexpr std::chrono::milliseconds answer_limit{100};

PixelSize driver_window_pixels() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
  return PixelSize{size.ws_xpixel, size.ws_ypixel};
}

std::pair<int, int> driver_window_cells() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {0, 0};
  return {size.ws_col, size.ws_row};
}

}  // namespace

// The cells the screen occupies: the top-left 80 x 25 of the window, less
// the row of the notice when the window is too small; of them, the ones
// the picture covers.
CellArea TerminalDevice::picture_area() const {
  CellArea area;
  area.rows = LINES < screen_rows ? LINES : screen_rows;
  area.columns = COLS < screen_columns ? COLS : screen_columns;
  if (LINES < screen_rows || COLS < screen_columns) area.rows -= 1;
  return picture_cells(pictures_->mode(), area, LINES);
}

void TerminalDevice::choose_graphics(std::optional<GraphicsMode> forced) {
  TerminalAnswers answers;
  GraphicsMode mode = GraphicsMode::braille;
  const char* terminal_type = std::getenv("TERM");
  const bool dumb = terminal_type == nullptr || *terminal_type == '\0' || std::string_view(terminal_type) == "dumb";
  if (forced) {
    mode = *forced;
  } else if (dumb) {
    // A terminal that knows no escape sequences would print the questions.
    mode = console::choose_graphics(TerminalAnswers{}, glyphs_);
  } else {
    answers = ask_terminal(STDIN_FILENO, STDOUT_FILENO, answer_limit);
    mode = console::choose_graphics(answers, glyphs_);
    typed_during_start_ = answers.typed;
  }
  glyphs_ = cell_glyphs(mode, glyphs_);
  if (!shows_pictures(mode)) return;
  const auto [columns, rows] = driver_window_cells();
  const CellSize cell = learned_cell_size(driver_window_pixels(), columns, rows, answers).value_or(assumed_cell_size);
  pictures_ = std::make_unique<TerminalPicture>(mode, cell);
  picture_restore = picture_restore_bytes(mode);
}

void TerminalDevice::update_picture(const Picture& picture) {
  if (!pictures_) {
    draw();
    return;
  }
  const bool had_picture = pictures_->showing();
  const std::string bytes = pictures_->update(picture, picture_area());
  // Text written over a sixel picture does not take all of it away; a
  // cleared screen does, and curses then draws the text screen afresh.
  if (had_picture && !pictures_->showing() && pictures_->mode() == GraphicsMode::sixel) clearok(curscr, TRUE);
  draw();
  send_picture_bytes(bytes);
}

void TerminalDevice::redraw_picture_after_resize() {
  const auto [columns, rows] = driver_window_cells();
  pictures_->redraw_at(learned_cell_size(driver_window_pixels(), columns, rows, {}).value_or(pictures_->cell()));
  if (!have_picture_) return;
  draw();
  send_picture_bytes(pictures_->repeat(picture_area()));
}

void TerminalDevice::send_picture_bytes(const std::string& bytes) {
  if (bytes.empty()) return;
  std::fflush(stdout);
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data() + sent, bytes.size() - sent);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone: nothing more can be shown
    sent += static_cast<std::size_t>(written);
  }
}

}  // namespace console
