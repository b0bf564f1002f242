#pragma once
// The dim line under the screen when the window has a row to spare: the
// program's name, what it waits for, the history hint, the progress of long
// work with the time left, and the precise time between the program's last
// two clock readings, which its own clock in hundredths cannot show.

#include <chrono>
#include <string>
#include <string_view>

#include "console_notes.hpp"

namespace console::terminal {

struct StatusInput {
  std::string_view program;
  WaitKind wait = WaitKind::none;
  bool has_history = false;
  bool working = false;
  WorkProgress work;
  std::chrono::steady_clock::time_point now{};
  int clock_readings = 0;
  std::chrono::steady_clock::duration timed{};  // between the last two readings
  bool unicode = true;                          // "µs", else "us"
};

// At most `width` characters (UTF-8: "µ" counts as one).
std::string status_text(const StatusInput& input, int width);

// 524288 -> "524,288".
std::string grouped(long long number);
// 145.2 µs, 12.3 ms, 1.25 s.
std::string precise_duration(std::chrono::nanoseconds duration, bool unicode);

}  // namespace console::terminal
