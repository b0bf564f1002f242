#pragma once
// What the screen shows while the triangle test function is prepared:
// the flashing message, or the message blinking by the clock.

#include <chrono>
#include <functional>

#include "console.hpp"
#include "progress_display.hpp"

namespace fft {

// Counts the points of each generation for the console's note of the work
// (a status line's progress).
class PreparationCount {
 public:
  void start(int points) {
    expected_ = points;
    points_ = 0;
  }
  void point_done(console::Console& con, int I) {
    points_ = I + 1;
    con.note_work("preparing", points_, expected_);
  }

 private:
  long points_ = 0;
  long expected_ = 0;
};

inline constexpr std::string_view preparing_message = "PREPARING DATA - PLEASE WAIT";

// After every fourth point: clear the screen, a short blank, the message.
class FlashProgress final : public ProgressDisplay {
 public:
  // The blank between the clearing and the message; by default a brief
  // hold of the cleared screen, taken only now and then so that the message
  // is seen to flash while the display costs the preparation next to nothing.
  using Blank = std::function<void()>;

  explicit FlashProgress(console::Console& con);
  FlashProgress(console::Console& con, Blank blank) : con(con), blank(std::move(blank)) {}

  void start(int points) override {
    last_hold = std::chrono::steady_clock::now();
    count.start(points);
  }
  void show_progress(int I) override;

 private:
  void default_blank();

  console::Console& con;
  Blank blank;
  std::chrono::steady_clock::time_point last_hold{};
  PreparationCount count;
};

// The message shown and removed in turns, about once a second by the clock.
class BlinkProgress final : public ProgressDisplay {
 public:
  // When flag_starts_at_one, every generation begins with the flag at 1;
  // otherwise the flag starts at 0 once and keeps its value between
  // generations.
  BlinkProgress(console::Console& con, bool flag_starts_at_one) : con(con), flag_starts_at_one(flag_starts_at_one) {}

  void start(int points) override;
  void show_progress(int I) override;
  float flag() const { return FLAG; }

 private:
  console::Console& con;
  bool flag_starts_at_one;
  float FLAG = 0.0f;
  float NEXT = 0.0f;  // the next switching time, seconds since midnight
  PreparationCount count;
};

}  // namespace fft
