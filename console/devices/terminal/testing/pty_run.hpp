#pragma once
// Running a program body on the terminal device inside a pseudo-terminal
// of a given size, typing into it as a user would, and reading back what
// the body received and what the terminal was sent.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace console {
class Console;
}

namespace console::testing {

struct PtyOptions {
  int rows = 24;
  int columns = 80;
  std::string term = "vt100";
};

struct PtyRun {
  // What the body reported (see PtyBody), in order.
  std::string reported;
  // Every byte the terminal was sent.
  std::string output;
  bool finished = false;  // the body's process ended within the time allowed
  // The texts of the wait_for steps that were never sent (see PtyStep).
  std::vector<std::string> missed;
};

// The body runs in a child process; `report` hands a text back to the test.
using PtyBody = std::function<void(Console& con, const std::function<void(const std::string&)>& report)>;

// Each chunk of typed bytes is written once the program has read the ones
// before and has been waiting a while since (its state, not a fixed time,
// so a loaded machine does not change what it reads): the device reads each
// chunk as one key or one escape sequence. An empty chunk is one more such wait.
PtyRun run_in_pty(const PtyOptions& options, const std::vector<std::string>& typed, const PtyBody& body);

// One step of a fake terminal's part in a run. wait_for: until the
// terminal has been sent `text` (at most `time`, which a loaded machine may
// need), since the run began or, with since_typing, since the last typing;
// pause: `time`; type: `text`, in one write, or one byte a write `time` apart.
struct PtyStep {
  enum class Kind { wait_for, pause, type };
  Kind kind;
  std::string text;
  std::chrono::milliseconds time{0};
  bool since_typing = false;
};

inline PtyStep wait_for(std::string text, std::chrono::milliseconds at_most = std::chrono::seconds(20)) {
  return {PtyStep::Kind::wait_for, std::move(text), at_most};
}
inline PtyStep wait_for_new(std::string text, std::chrono::milliseconds at_most = std::chrono::seconds(20)) {
  return {PtyStep::Kind::wait_for, std::move(text), at_most, true};
}
inline PtyStep pause_for(std::chrono::milliseconds time) { return {PtyStep::Kind::pause, {}, time}; }
inline PtyStep type(std::string bytes, std::chrono::milliseconds between_bytes = {}) {
  return {PtyStep::Kind::type, std::move(bytes), between_bytes};
}

// The body run as above, the terminal's side played by the steps; then the
// run may take up to 20 seconds to end.
PtyRun run_in_pty_steps(const PtyOptions& options, const std::vector<PtyStep>& steps, const PtyBody& body);

// The same for a built program: its arguments after the name, split at
// spaces; `output` then also holds what it wrote to standard error, and
// `reported` its exit status in decimal.
PtyRun run_binary_in_pty(const PtyOptions& options, const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& typed);

}  // namespace console::testing
