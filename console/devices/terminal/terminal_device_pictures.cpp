// The terminal device's pictures of the plot surface: the graphics mode
// chosen at start-up, and each picture sent, replaced and removed.

#include "terminal_device.hpp"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "terminal_picture.hpp"
#include "terminal_query.hpp"
#include "terminal_restore.hpp"

namespace console {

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

void TerminalDevice::set_up_graphics(std::optional<GraphicsMode> forced) {
  // The device choice has made sure the terminal takes escape sequences:
  // it is asked unless the mode is forced.
  GraphicsMode mode = GraphicsMode::braille;
  if (forced) {
    mode = *forced;
  } else {
    answers_ = ask_terminal(STDIN_FILENO, STDOUT_FILENO, answer_limit);
    asked_terminal_ = true;
    mode = choose_graphics(answers_, glyphs_);
    typed_during_start_ = answers_.typed;
  }
  glyphs_ = cell_glyphs(mode, glyphs_);
  if (shows_pictures(mode)) start_pictures(mode);
}

void TerminalDevice::start_pictures(GraphicsMode mode) {
  const auto [columns, rows] = driver_window_cells();
  const CellSize cell = learned_cell_size(driver_window_pixels(), columns, rows, answers_).value_or(assumed_cell_size);
  pictures_ = std::make_unique<TerminalPicture>(mode, cell);
  set_terminal_undo(TerminalUndo::picture, picture_restore_bytes(mode));
}

void TerminalDevice::take_late_answer(std::string_view report) {
  if (!asked_terminal_) return;
  take_reply(answers_, report);
  if (!pictures_) {
    const GraphicsMode mode = choose_graphics(answers_, glyphs_);
    if (!shows_pictures(mode)) return;
    start_pictures(mode);
  } else {
    // A cell size that came late: the picture is sent again at that size.
    const auto [columns, rows] = driver_window_cells();
    const std::optional<CellSize> cell = learned_cell_size(driver_window_pixels(), columns, rows, answers_);
    if (!cell || (cell->width == pictures_->cell().width && cell->height == pictures_->cell().height)) return;
    pictures_->redraw_at(*cell);
  }
  // At a wait the screen is the one last shown: it comes up in the new form now.
  const bool waiting = is_wait(last_reason_) || last_reason_ == ShowReason::reply_echo;
  if (have_picture_ && waiting && !browser_.is_open()) update_picture(last_picture_);
}

void TerminalDevice::update_picture(const ScreenState& picture) {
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

}  // namespace console
