#pragma once
// The device of the tests: keys come from a script, every wait and the end
// leave a snapshot to check, and the clock reads what the test says.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cell_rendering.hpp"
#include "device.hpp"
#include "grid_text.hpp"
#include "plot_surface.hpp"
#include "text_screen.hpp"

namespace console {

struct Snapshot {
  ShowReason reason;
  TextScreen text;
  // The plot surface as it was, when it was the current screen.
  std::shared_ptr<const PlotSurface> plot;
  DisplayGrid grid;
  int cursor_row = 1;
  int cursor_column = 1;

  // Row r (1 to 25) as shown, trailing blanks kept, 80 characters.
  std::string row(int r) const;
  // The whole screen as the transcript writes it.
  std::string text_rows() const { return grid_text(grid); }
};

class ScriptDevice final : public Device {
 public:
  ScriptDevice() = default;
  // Each character is one key; "\n" is the Enter key.
  explicit ScriptDevice(std::string_view typed) { type(typed); }

  void type(std::string_view typed);
  void press(const std::string& key) { keys_.push_back(key); }
  // Clock readings in seconds, taken in turn; the last one repeats.
  void set_clock(std::vector<double> seconds);

  std::string wait_key() override;
  std::optional<std::string> poll_key() override;
  void show(const ScreenState& picture, ShowReason reason) override;
  TimeOfDay time_of_day() override;

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  std::size_t keys_left() const { return keys_.size(); }
  int clock_reads() const { return clock_reads_; }

 private:
  std::deque<std::string> keys_;
  std::deque<int> clock_hundredths_{0};
  std::vector<Snapshot> snapshots_;
  int clock_reads_ = 0;
};

}  // namespace console
