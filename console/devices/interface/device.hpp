#pragma once
// The narrow interface through which the Console shows its picture and gets
// keys and the time of day. The Console is pure model; a device only
// presents and supplies.

#include <optional>
#include <string>

#include "screen_state.hpp"

namespace console {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

// Why the Console shows its picture: a device that keeps a record (the
// transcript, a test) keeps one at every wait for input and at the end, and
// skips the showings in between.
enum class ShowReason {
  waiting_for_key,    // a key wait begins
  waiting_for_reply,  // a line prompt begins
  reply_echo,         // a typed character was echoed at a line prompt
  progress,           // long work, at most about 30 times a second
  ended,              // the program has ended
};

inline bool is_wait(ShowReason reason) {
  return reason == ShowReason::waiting_for_key || reason == ShowReason::waiting_for_reply;
}

class Device {
 public:
  virtual ~Device() = default;

  // Blocks until a key is pressed. Throws InputExhausted when no key will come.
  virtual std::string wait_key() = 0;
  // A key that is already waiting, without blocking.
  virtual std::optional<std::string> poll_key() = 0;
  virtual void show(const ScreenState& picture, ShowReason reason) = 0;
  virtual TimeOfDay time_of_day() = 0;
  // The program is over: give the terminal back, leaving the last picture visible.
  virtual void close() {}
};

}  // namespace console
