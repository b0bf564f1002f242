#pragma once
// Starting a program's file: in place of the launcher (fourier-lab PROGRAM),
// or as a child that the picker waits for.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace launcher {

// Replaces the launcher with the program, its options passed on untouched.
// Returns only when the file could not be started, with the reason.
std::string exec_program(const std::string& file, std::string_view name, std::span<const char* const> options);

struct ChildEnd {
  // The program's exit status, or 128 + n when signal n ended it.
  int status = 0;
  // A signal (TERM, HUP) the launcher itself received meanwhile, passed on
  // to the program; 0 when none came.
  int launcher_signal = 0;
  // Set when the file could not be started.
  std::string failure;
};

// Runs the program with no options and waits for it to end. Ctrl-C and
// Ctrl-\ reach the program, not the launcher: they end the program and the
// picker comes back.
ChildEnd run_child(const std::string& file, std::string_view name);

// After a program has ended, leaves its last screen in place under a line
// saying so, and waits for one key. Returns the signal that ended the wait
// instead, if one did.
int wait_for_key_after(std::string_view name, const ChildEnd& end);

}  // namespace launcher
