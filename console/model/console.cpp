#include "console.hpp"

#include <stdexcept>
#include <thread>
#include <vector>

#include "float_flags.hpp"
#include "keys.hpp"
#include "pending_signal.hpp"
#include "program_end.hpp"
#include "reply_parse.hpp"
#include "whole_number.hpp"

namespace console {
namespace {

constexpr auto progress_interval = std::chrono::milliseconds(33);
constexpr int operations_between_clock_checks = 64;
constexpr std::size_t longest_reply = 255;

bool is_printable(char c) { return c >= 32 && c <= 126; }

}  // namespace

Console::Console(Device& device) : device_(device), last_show_(std::chrono::steady_clock::now()) {
  notes_.history = &history_;
}

// --- Faults and showing ------------------------------------------------------

void Console::check_faults() {
  act_on_pending_signal();
  if (const char* fault = arithmetic_fault()) throw ArithmeticStop{fault};
}

void Console::show(ShowReason reason) {
  device_.show(screen_state(), reason);
  last_show_ = std::chrono::steady_clock::now();
}

// Long work that prints is shown now and then, never once per character.
void Console::note_output() {
  if (--until_clock_check_ > 0) return;
  until_clock_check_ = operations_between_clock_checks;
  check_faults();
  if (std::chrono::steady_clock::now() - last_show_ >= progress_interval) show(ShowReason::progress);
}

void Console::show_fault(std::string_view message) {
  std::feclearexcept(FE_ALL_EXCEPT);
  pattern_.reset();
  if (column_ != 1) line_end();
  write_text(message);
  line_end();
}

void Console::show_ended() {
  cursor_visible_ = false;
  show(ShowReason::ended);
}

ScreenState Console::screen_state() const {
  ScreenState picture;
  picture.text = &text_;
  if (on_plot_) picture.plot = &plot_;
  picture.cursor_row = row_;
  picture.cursor_column = column_;
  picture.cursor_visible = cursor_visible_;
  picture.notes = &notes_;
  return picture;
}

void Console::end_program() {
  check_faults();
  throw ProgramEnded{0};
}

// --- The cursor ----------------------------------------------------------------

void Console::line_end() {
  column_ = 1;
  if (row_ < window_rows) {
    ++row_;
  } else {
    if (!on_plot_) {
      keep_row(1);
      page_scrolled_ = true;
    }
    grid().scroll_window();
    ++scroll_count_;
    row_ = window_rows;
  }
}

void Console::write_char(char ch) { write_text(std::string_view(&ch, 1)); }

// Long listings spend their time here: the loop is written once for each
// kind of screen so that putting a character is a direct call.
template <class Grid>
void Console::write_text_on(Grid& grid, std::string_view text) {
  for (char ch : text) {
    if (column_ > screen_columns) line_end();
    grid.put_char(row_, column_, ch);
    ++column_;
  }
}

void Console::write_text(std::string_view text) {
  if (on_plot_)
    write_text_on(plot_, text);
  else
    write_text_on(text_, text);
}

// An item that does not fit in the rest of the row starts on the next row,
// unless the cursor is already at the start of one.
void Console::apply_fit_rule(std::size_t length) {
  if (column_ > 1 && length > static_cast<std::size_t>(screen_columns + 1 - column_)) line_end();
}

void Console::close_statement() { pattern_.reset(); }

void Console::finish_item(After after) {
  if (after == After::line_end) {
    line_end();
    close_statement();
  }
}

// --- Printing ------------------------------------------------------------------

void Console::clear_screen() {
  check_faults();
  // Noted before the clearing: a showing during long work then shows the
  // last full screen, never one just emptied that is about to be rewritten.
  // A program that clears and prints in a steady rhythm would otherwise be
  // caught at the same point of it each time, and show only empty screens.
  note_output();
  if (!on_plot_) keep_scrolled_page();
  grid().clear();
  row_ = 1;
  column_ = 1;
}

void Console::locate(int row, int column) {
  check_faults();
  if (row < 1 || row > window_rows || column < 1 || column > screen_columns)
    throw std::out_of_range("locate outside rows 1 to 24, columns 1 to 80");
  row_ = row;
  column_ = column;
}

void Console::print_text(std::string_view text, After after) {
  check_faults();
  // Texts are printable ASCII; a key text such as Enter or a cursor key,
  // printed as an answer, shows nothing. A cursor key's text is the
  // character 0 and a scan code that may itself be a letter, so the whole
  // text is dropped, not only its first character.
  if (!text.empty() && text.front() == '\0') text = {};
  std::size_t printable = 0;
  for (char ch : text) printable += is_printable(ch) ? 1 : 0;
  apply_fit_rule(printable);
  if (printable == text.size()) {
    write_text(text);
  } else {
    for (char ch : text)
      if (is_printable(ch)) write_char(ch);
  }
  finish_item(after);
  note_output();
}

void Console::print_number(float value, After after) {
  check_faults();
  item_.clear();
  if (pattern_) {
    pattern_->format_item(value, item_);
    write_text(item_);
  } else {
    item_ = format_free(value);
    item_ += ' ';
    apply_fit_rule(item_.size());
    write_text(item_);
  }
  finish_item(after);
  note_output();
}

void Console::print_spaces(int count) {
  check_faults();
  if (count <= 0) return;
  for (int i = 0; i < count % screen_columns; ++i) write_char(' ');
  note_output();
}

void Console::use_pattern(std::string_view pattern) { pattern_.emplace(patterns_.parsed(pattern)); }

void Console::end_statement() { close_statement(); }

void Console::set_colours(int foreground, int background) { grid().set_colours(foreground, background); }

// --- The plot surface ------------------------------------------------------------

void Console::enter_plot_surface(int colour_switch, std::optional<int> active_page, std::optional<int> visual_page) {
  (void)colour_switch;
  check_faults();
  const int active = active_page.value_or(0);
  const int visual = visual_page.value_or(active);
  if (active < 0 || active > 1 || visual < 0 || visual > 1)
    throw std::out_of_range("plot surface pages are 0 and 1");
  if (!on_plot_) {
    keep_scrolled_page();
    plot_.reset();
    on_plot_ = true;
    row_ = 1;
    column_ = 1;
  }
  plot_.set_pages(active, visual);
  note_output();
}

void Console::leave_plot_surface() {
  check_faults();
  if (!on_plot_) return;
  on_plot_ = false;
  text_.set_colours(7, 0);
  text_.clear();
  row_ = 1;
  column_ = 1;
  note_output();
}

PlotSurface& Console::drawing_surface() {
  check_faults();
  if (!on_plot_) throw std::logic_error("draw_line needs the plot surface");
  return plot_;
}

void Console::draw_line(int x1, int y1, int x2, int y2) {
  drawing_surface().draw_line(x1, y1, x2, y2);
  note_output();
}

void Console::draw_line(float x1, float y1, float x2, float y2) {
  drawing_surface().draw_line(x1, y1, x2, y2);
  note_output();
}

// --- Input ---------------------------------------------------------------------

std::string Console::next_key() {
  check_faults();
  std::string key = device_.wait_key();
  check_faults();
  return key;
}

std::string Console::wait_key() {
  check_faults();
  notes_.wait = WaitKind::key;
  notes_.working = false;
  show(ShowReason::waiting_for_key);
  std::string key = next_key();
  notes_.wait = WaitKind::none;
  return key;
}

std::string Console::poll_key() {
  note_output();
  return device_.poll_key().value_or(std::string());
}

float Console::key_value(std::string_view key) { return console::key_value(key); }

int Console::key_choice() { return to_whole(key_value(wait_key())); }

// The line editor: printable keys are echoed and kept, Backspace takes the
// last one back, Enter ends the reply. Left, Right, Home and End move
// within the reply and Delete removes the character at the cursor; a key
// typed there is inserted, and the rest of the reply is echoed again
// behind it, exactly as if it had been typed there. It is the Console's
// own, so it works the same on every device.
std::string Console::read_reply() {
  std::string reply;
  std::vector<ReplyPlace> places;  // where each character of the reply stands
  ReplyPlace end{row_, column_, scroll_count_};  // the cursor behind the last one
  std::size_t caret = 0;
  notes_.wait = pausing_ ? WaitKind::pause : WaitKind::reply;
  notes_.working = false;
  cursor_visible_ = true;
  show(ShowReason::waiting_for_reply);
  while (true) {
    const std::string key = next_key();
    if (key == keys::enter) break;
    if (key == keys::backspace || key == keys::del) {
      if (key == keys::backspace ? caret == 0 : caret == reply.size()) continue;
      if (key == keys::backspace) --caret;
      const ReplyPlace last = places.back();
      reply.erase(caret, 1);
      places.pop_back();
      echo_reply_from(reply, places, caret, end);
      const int row = current_row(last);
      if (row >= 1) {
        grid().put_char(row, last.column, ' ');
        end = last;
      }
    } else if (key.size() == 1 && is_printable(key[0]) && reply.size() < longest_reply) {
      reply.insert(caret, 1, key[0]);
      places.push_back(end);
      echo_reply_from(reply, places, caret, end);
      ++caret;
    } else if (key == keys::left && caret > 0) {
      --caret;
    } else if (key == keys::right && caret < reply.size()) {
      ++caret;
    } else if (key == keys::home) {
      caret = 0;
    } else if (key == keys::end) {
      caret = reply.size();
    } else {
      continue;
    }
    place_cursor(caret < places.size() ? places[caret] : end);
    show(ShowReason::reply_echo);
  }
  place_cursor(end);
  notes_.wait = WaitKind::none;
  cursor_visible_ = false;
  line_end();
  return reply;
}

int Console::current_row(const ReplyPlace& place) const {
  return place.row - static_cast<int>(scroll_count_ - place.scroll_count);
}

void Console::place_cursor(const ReplyPlace& place) {
  const int row = current_row(place);
  if (row < 1) return;  // scrolled away: the cursor stays where it is
  row_ = row;
  column_ = place.column;
}

// Echoes the characters of the reply from `first` on, starting where the
// first of them stands, and notes where each one lands.
void Console::echo_reply_from(const std::string& reply, std::vector<ReplyPlace>& places, std::size_t first,
                              ReplyPlace& end) {
  // Characters on rows that have scrolled off cannot be written again.
  while (first < places.size() && current_row(places[first]) < 1) ++first;
  if (first >= reply.size()) return;
  place_cursor(places[first]);
  for (std::size_t i = first; i < reply.size(); ++i) {
    write_char(reply[i]);
    places[i] = ReplyPlace{row_, column_ - 1, scroll_count_};
  }
  end = ReplyPlace{row_, column_, scroll_count_};
}

// What every line prompt does first: the prompt with "? ", then the reply
// read up to Enter (which ends the line). Checking the reply is the caller's.
std::string Console::ask(std::string_view prompt) {
  close_statement();
  item_.assign(prompt);
  item_ += "? ";
  print_text(item_, After::stay);
  return read_reply();
}

float Console::prompt_number(std::string_view prompt) {
  while (true) {
    const std::string reply = ask(prompt);
    const NumberReply number = parse_number_reply(reply);
    if (number.status == ReplyStatus::accepted) return number.value;
    if (number.status == ReplyStatus::overflow)
      print_text("Overflow");
    else
      line_end();
    print_text("Redo from start");
  }
}

std::string Console::prompt_text(std::string_view prompt) {
  while (true) {
    const std::string reply = ask(prompt);
    if (std::optional<std::string> text = parse_text_reply(reply)) return *text;
    line_end();
    print_text("Redo from start");
  }
}

void Console::pause(std::string_view prompt) {
  pausing_ = true;
  try {
    prompt_text(prompt);
  } catch (...) {
    pausing_ = false;
    throw;
  }
  pausing_ = false;
}

// --- The clock -----------------------------------------------------------------

// Reading the clock never shows the picture: the programs read it around
// the work they time, and a showing there would be timed with the work. It
// still counts towards the next check, so that a loop which reads the clock
// often and prints seldom (the blinking message) is shown at its next print.
float Console::clock_seconds() {
  check_faults();
  if (until_clock_check_ > 1) --until_clock_check_;
  // The steady time of each reading, for a device to show what the
  // hundredths cannot: how long the timed work really took.
  notes_.clock_times[0] = notes_.clock_times[1];
  notes_.clock_times[1] = std::chrono::steady_clock::now();
  ++notes_.clock_readings;
  const TimeOfDay time = device_.time_of_day();
  const int hundredths = ((time.hours * 60 + time.minutes) * 60 + time.seconds) * 100 + time.hundredths;
  // Below 2^24, so the count is exact and the quotient is rounded once.
  return static_cast<float>(hundredths) / 100.0f;
}

void Console::hold_picture(std::chrono::milliseconds duration) {
  check_faults();
  show(ShowReason::progress);
  std::this_thread::sleep_for(duration);
}

// --- Bookkeeping -----------------------------------------------------------------

void Console::keep_row(int row) {
  history_.append(text_, row);
  if (log_ != nullptr) log_->write_row(text_.row_text(row));
}

void Console::keep_scrolled_page() {
  if (!page_scrolled_) return;
  page_scrolled_ = false;
  int last = screen_rows;
  while (last > 0 && text_.row_text(last).find_first_not_of(' ') == std::string::npos) --last;
  for (int row = 1; row <= last; ++row) keep_row(row);
}

void Console::note_work(std::string_view what, long done, long total) {
  WorkProgress& work = notes_.work;
  if (!notes_.working || done < work.done || work.what != what) {
    notes_.working = true;
    work = WorkProgress{what, done, total, std::chrono::steady_clock::now()};
  } else {
    work.done = done;
    work.total = total;
  }
}

}  // namespace console
