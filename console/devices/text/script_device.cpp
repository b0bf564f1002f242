/*
 * Replays queued keys and clock readings and stores a snapshot of the screen at each wait and at
 * the end. Keys leave the front of one queue through both wait_key and poll_key, so a poll uses up
 * script input. Clock readings must be queued before the code that reads them runs.
 */
#include "script_device.hpp"

#include <cmath>

#include "keys.hpp"
#include "program_end.hpp"

namespace console {

std::string Snapshot::row(int r) const {
  std::string out;
  for (int column = 0; column < screen_columns; ++column)
    append_utf8(out, grid[static_cast<std::size_t>((r - 1) * screen_columns + column)].glyph);
  return out;
}

void ScriptDevice::type(std::string_view typed) {
  for (char ch : typed) keys_.push_back(ch == '\n' ? keys::enter : std::string(1, ch));
}

void ScriptDevice::set_clock(std::vector<double> seconds) {
  clock_hundredths_.clear();
  for (double s : seconds) clock_hundredths_.push_back(static_cast<int>(std::lround(s * 100.0)));
  // time_of_day reads front() unchecked, so an empty list becomes one reading of midnight.
  if (clock_hundredths_.empty()) clock_hundredths_.push_back(0);
}

std::string ScriptDevice::wait_key() {
  if (keys_.empty()) throw InputExhausted{"the script ran out of keys"};
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<std::string> ScriptDevice::poll_key() {
  if (keys_.empty()) return std::nullopt;
  return wait_key();
}

void ScriptDevice::show(const ScreenState& picture, ShowReason reason) {
  if (!is_wait(reason) && reason != ShowReason::ended) return;
  std::shared_ptr<const PlotSurface> plot;
  // The surface is copied, so later drawing leaves this snapshot as it was.
  if (picture.plot != nullptr) plot = std::make_shared<const PlotSurface>(*picture.plot);
  snapshots_.push_back(
      Snapshot{reason, *picture.text, std::move(plot), render(picture), picture.cursor_row, picture.cursor_column});
}

TimeOfDay ScriptDevice::time_of_day() {
  ++clock_reads_;
  const int hundredths = clock_hundredths_.front();
  if (clock_hundredths_.size() > 1) clock_hundredths_.pop_front();
  TimeOfDay time;
  // For 3723.45 seconds the reading is 372345, which splits into 1 hour, 2 minutes, 3 seconds and
  // 45 hundredths. Hours are not wrapped at 24.
  time.hundredths = hundredths % 100;
  time.seconds = hundredths / 100 % 60;
  time.minutes = hundredths / 6000 % 60;
  time.hours = hundredths / 360000;
  return time;
}

}  // namespace console
