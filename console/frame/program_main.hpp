#pragma once
// The frame around every program: arguments, the choice of device, signals,
// the end of the run and its exit status.

#include <functional>
#include <string>
#include <string_view>

#include "console.hpp"
#include "program_info.hpp"

namespace console {

using ProgramBody = std::function<void(Console&)>;

// The suite's version, printed by --version.
std::string_view suite_version();

// Writes text that is the whole of a command's answer (--help, --version, a
// list) to standard output: 0, or 74 after a one-line message on standard
// error naming NAME when it could not be written.
int print_text(std::string_view name, const std::string& text);

// Exit statuses besides 0: 1 arithmetic fault, 2 bad arguments, 3 input ran
// out, 70 internal error, 71 memory refused, 74 output not written or input
// not read, 128 + n signal n.
int run_program(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body);

struct RunResult {
  int status = 0;
  std::string message;  // what goes to standard error after the terminal is restored, a line a fault
};

class SessionLog;

// The run itself on a given device, for run_program and the tests. With a
// log, the rows that scroll off go to it as the run goes, and the last
// screen at whatever end the run comes to.
RunResult run_on_device(Device& device, const ProgramBody& body, SessionLog* log = nullptr);

}  // namespace console
