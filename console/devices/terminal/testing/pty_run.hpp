#pragma once
// Running a program body on the terminal device inside a pseudo-terminal
// of a given size, typing into it as a user would, and reading back what
// the body received and what the terminal was sent.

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
};

// The body runs in a child process; `report` hands a text back to the test.
using PtyBody = std::function<void(Console& con, const std::function<void(const std::string&)>& report)>;

// Each chunk of typed bytes is written after a short pause, so that the
// device reads each as one key or one escape sequence; an empty chunk is
// one more pause.
PtyRun run_in_pty(const PtyOptions& options, const std::vector<std::string>& typed, const PtyBody& body);

// The same for a built program: its arguments after the name, split at
// spaces; `output` then also holds what it wrote to standard error, and
// `reported` its exit status in decimal.
PtyRun run_binary_in_pty(const PtyOptions& options, const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& typed);

}  // namespace console::testing
