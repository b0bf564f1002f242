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
#include "interrupt.hpp"
#include "keys.hpp"
#include "local_clock.hpp"
#include "pictures/grid_text.hpp"
#include "pictures/terminal_picture.hpp"
#include "pictures/terminal_query.hpp"
#include "terminal/status_line.hpp"
#include "terminal_colours.hpp"

namespace console {
namespace {

termios saved_terminal{};
// What the pictures must undo; set once the graphics mode is known.
const char* volatile picture_restore = "";

// The wheel is read through mouse reporting, which the history turns on:
// every way out turns it off again (the normal one and the SGR form of the
// reports), whether or not it was on; a terminal that never had it on
// ignores this.
constexpr std::string_view mouse_reporting_off = "\x1b[?1000l\x1b[?1006l";

// Called from a signal handler: only async-signal-safe calls.
void restore_terminal_in_emergency() {
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
  [[maybe_unused]] ssize_t mouse_off = write(STDOUT_FILENO, mouse_reporting_off.data(), mouse_reporting_off.size());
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

// The history browser's own keys, which ncurses knows by name only.
terminal::KeyKind kind_of_named_key(wint_t code) {
  if (code == KEY_SR) return terminal::KeyKind::shift_up;
  if (code == KEY_SF) return terminal::KeyKind::shift_down;
  const char* name = keyname(static_cast<int>(code));
  if (name != nullptr && std::string_view(name) == "kUP") return terminal::KeyKind::shift_up;
  if (name != nullptr && std::string_view(name) == "kDN") return terminal::KeyKind::shift_down;
  return terminal::KeyKind::text;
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
  if (mouse_on_) mousemask(0, nullptr);
  endwin();
  if (mouse_on_) {
    std::fwrite(mouse_reporting_off.data(), 1, mouse_reporting_off.size(), stdout);
    mouse_on_ = false;
  }
  delscreen(screen_);
  screen_ = nullptr;
  set_emergency_restore(nullptr);
  picture_restore = "";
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

void TerminalDevice::show(const Picture& picture, ShowReason reason) {
  last_reason_ = reason;
  notes_ = picture.notes;
  if (is_wait(reason) && has_history()) turn_mouse_on();
  grid_ = render(picture, glyphs_);
  have_picture_ = true;
  if (reason == ShowReason::ended && notes_ != nullptr && LINES > screen_rows && COLS >= screen_columns)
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

// The cells the screen occupies, as the view places it; of them, the ones
// the picture covers.
CellArea TerminalDevice::picture_area() const {
  const terminal::View view = current_view();
  CellArea area{view.top, view.left, view.rows, view.columns, view.first_row};
  // A picture is scaled into the rows there are, rather than lose one.
  if (view.rows < screen_rows) {
    area.first_row = 1;
    area.squeezed = true;
  }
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
  // While the history is browsed the picture waits for the live screen.
  if (!browser_.is_open()) send_picture_bytes(pictures_->repeat(picture_area()));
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

// --- Keys ------------------------------------------------------------------------

// The next key, decoded; nothing when no key is waiting. Escape sequences
// the device does not know are dropped here.
std::optional<TerminalDevice::RawKey> TerminalDevice::read_raw_key() {
  while (true) {
    wint_t ch = 0;
    const int kind = get_wch(&ch);
    if (kind == ERR) return std::nullopt;
    if (kind == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        clear();
        if (browser_.is_open()) {
          view_ = current_view();
          browser_.resize(browse_total(), browse_height());
        }
        if (pictures_) {
          redraw_picture_after_resize();
        } else if (have_picture_) {
          draw();
        }
        continue;
      }
      if (ch == KEY_MOUSE) {
        MEVENT event{};
        if (getmouse(&event) != OK) continue;
        if (event.bstate & BUTTON4_PRESSED) return RawKey{terminal::KeyKind::wheel_up, {}};
        if (event.bstate & BUTTON5_PRESSED) return RawKey{terminal::KeyKind::wheel_down, {}};
        continue;
      }
      const terminal::KeyKind named = kind_of_named_key(ch);
      if (named != terminal::KeyKind::text) return RawKey{named, {}};
      return RawKey{terminal::KeyKind::text, decode_function_key(ch)};
    }
    if (ch == 0x1b) {
      RawKey key = read_escape_sequence();
      if (key.kind == terminal::KeyKind::dropped) continue;
      return key;
    }
    return RawKey{terminal::KeyKind::text, keys::for_character(static_cast<char32_t>(ch))};
  }
}

// The bytes after an ESC that curses did not make a key of: they follow at
// once, so a short wait for each is enough to tell a sequence from the
// Escape key.
TerminalDevice::RawKey TerminalDevice::read_escape_sequence() {
  std::string bytes = "\x1b";
  while (true) {
    const terminal::DecodedKey decoded = terminal::decode_escape_sequence(bytes, true);
    if (decoded.kind != terminal::KeyKind::incomplete) {
      // Bytes after the sequence are keys of their own.
      for (std::size_t i = bytes.size(); i > decoded.used; --i)
        unget_wch(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i - 1])));
      return RawKey{decoded.kind, decoded.text};
    }
    wint_t ch = 0;
    int kind = get_wch(&ch);
    if (kind == ERR) {
      pollfd input{STDIN_FILENO, POLLIN, 0};
      if (::poll(&input, 1, 50) > 0) kind = get_wch(&ch);
    }
    if (kind == ERR || kind == KEY_CODE_YES || ch > 0x7e || ch < 0x20) {
      // What ended the sequence is read next, as a key (or a resize) of its own.
      if (kind == OK) unget_wch(static_cast<wchar_t>(ch));
      if (kind == KEY_CODE_YES) ungetch(static_cast<int>(ch));
      const terminal::DecodedKey last = terminal::decode_escape_sequence(bytes, false);
      return RawKey{last.kind == terminal::KeyKind::incomplete ? terminal::KeyKind::dropped : last.kind, last.text};
    }
    bytes += static_cast<char>(ch);
  }
}

bool TerminalDevice::has_history() const { return notes_ != nullptr && notes_->history != nullptr && !notes_->history->empty(); }

std::size_t TerminalDevice::browse_total() const {
  return (has_history() ? notes_->history->size() : 0) + static_cast<std::size_t>(screen_rows);
}

// The browser shows its position on the status line, or else on its own last row.
int TerminalDevice::browse_height() const { return view_.status_row >= 0 ? view_.rows : view_.rows - 1; }

std::optional<std::string> TerminalDevice::take_at_wait(const RawKey& key) {
  const terminal::BrowseKey browse = terminal::browse_key(key.kind, key.text, in_reply());
  if (browser_.is_open()) {
    const bool still_open = browser_.take(browse);
    draw();
    // Back at the live screen: its picture comes back over the cells.
    if (!still_open && pictures_) send_picture_bytes(pictures_->repeat(picture_area()));
    return std::nullopt;
  }
  if (has_history() && terminal::opens_browser(browse) && browse_height() >= 1) {
    browser_.open(browse_total(), browse_height(), browse);
    // The picture would cover the rows browsed: it goes while they are.
    if (pictures_) {
      send_picture_bytes(pictures_->remove());
      if (pictures_->mode() == GraphicsMode::sixel) clearok(curscr, TRUE);
    }
    draw();
    return std::nullopt;
  }
  if (key.kind == terminal::KeyKind::text) return key.text;
  if (key.kind == terminal::KeyKind::shift_up || key.kind == terminal::KeyKind::shift_down) return keys::unidentified;
  return std::nullopt;
}

void TerminalDevice::turn_mouse_on() {
  if (mouse_on_) return;
  mouse_on_ = true;
  mouseinterval(0);
  mousemask(BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
}

// --- History and status line ----------------------------------------------------

void TerminalDevice::draw_history_rows() {
  const History& history = *notes_->history;
  const int height = browse_height();
  for (int i = 0; i < height && i < view_.rows; ++i) {
    const std::size_t index = browser_.first() + static_cast<std::size_t>(i);
    if (index < history.size()) {
      const HistoryRow row = history.row(index);
      for (int column = 0; column < view_.columns; ++column) {
        const Cell& cell = row[static_cast<std::size_t>(column)];
        put_cell(view_.top + i, view_.left + column,
                 DisplayCell{static_cast<char32_t>(static_cast<unsigned char>(cell.ch)), cell.foreground, cell.background});
      }
    } else if (index < browse_total()) {
      const int row = static_cast<int>(index - history.size());
      for (int column = 0; column < view_.columns; ++column)
        put_cell(view_.top + i, view_.left + column, grid_[static_cast<std::size_t>(row * screen_columns + column)]);
    }
  }
  // The position, and the keys while they fit beside it.
  std::string indicator(1, ' ');
  indicator += browser_.position_text();
  const std::string_view keys_help = " | PgUp PgDn Shift+Up/Down Home End | Esc or q: back ";
  const std::string_view short_help = " | Esc: back ";
  indicator += indicator.size() + keys_help.size() <= static_cast<std::size_t>(view_.columns) ? keys_help : short_help;
  const int row = view_.status_row >= 0 ? view_.status_row : view_.top + height;
  attron(A_REVERSE);
  mvaddnstr(row, view_.left, indicator.c_str(), view_.columns);
  attroff(A_REVERSE);
}

void TerminalDevice::draw_status_line() {
  if (view_.status_row < 0 || notes_ == nullptr || browser_.is_open()) return;
  const std::string line = status_line_text();
  attron(A_DIM);
  mvaddstr(view_.status_row, view_.left, line.c_str());
  attroff(A_DIM);
}

std::string TerminalDevice::status_line_text() const {
  terminal::StatusInput input;
  input.program = program_name_;
  input.wait = notes_->wait;
  input.has_history = has_history();
  input.working = notes_->working;
  input.work = notes_->work;
  input.now = std::chrono::steady_clock::now();
  input.clock_readings = notes_->clock_readings;
  input.timed = notes_->clock_times[1] - notes_->clock_times[0];
  input.unicode = glyphs_ == PlotGlyphs::braille;
  return terminal::status_text(input, view_.columns);
}

}  // namespace console
