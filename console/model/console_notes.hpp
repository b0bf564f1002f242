#pragma once
// What the Console notes beside its model for the devices to tell the
// user: what the program waits for, the history of scrolled rows, the
// progress of long work and the precise times of the clock readings.
// Nothing here changes what the screen shows.

#include <chrono>
#include <string_view>

#include "history.hpp"

namespace console {

enum class WaitKind { none, key, reply, pause };

struct WorkProgress {
  std::string_view what;  // "preparing", "listing"
  long done = 0;
  long total = 0;  // 0 when the total is not known
  std::chrono::steady_clock::time_point started{};
};

struct ConsoleNotes {
  const History* history = nullptr;
  WaitKind wait = WaitKind::none;
  bool working = false;  // work is in progress
  WorkProgress work;
  // The steady time of the last two clock readings, older first.
  int clock_readings = 0;
  std::chrono::steady_clock::time_point clock_times[2]{};
};

}  // namespace console
