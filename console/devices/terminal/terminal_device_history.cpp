// The terminal device's history browser and status line, and the keys at
// a wait that open, move or close the browser.

#include "terminal_device.hpp"

#include <curses.h>

#include <chrono>
#include <string>

#include "console_notes.hpp"
#include "keys.hpp"
#include "terminal_picture.hpp"
#include "status_line.hpp"
#include "terminal_restore.hpp"

namespace console {

bool TerminalDevice::has_history() const { return notes_ != nullptr && notes_->history != nullptr && !notes_->history->empty(); }

std::size_t TerminalDevice::browse_total() const {
  return (has_history() ? notes_->history->size() : 0) + static_cast<std::size_t>(screen_rows);
}

// The browser shows its position on the status line, or else on its own last row.
int TerminalDevice::browse_height() const { return view_.status_row >= 0 ? view_.rows : view_.rows - 1; }

std::optional<std::string> TerminalDevice::take_at_wait(const RawKey& key) {
  // Home and End edit a reply; while the history is browsed no reply is
  // edited, and they go to the first and last rows as at a key wait.
  const terminal::BrowseKey browse = terminal::browse_key(key.kind, key.text, in_reply() && !browser_.is_open());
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
  set_terminal_undo(TerminalUndo::mouse, mouse_reporting_off);
  mouseinterval(0);
  mousemask(BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
}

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
