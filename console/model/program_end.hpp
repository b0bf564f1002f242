#pragma once
// The ways a program run stops from deep inside a routine. Each unwinds to
// run_program, which restores the terminal and chooses the exit status.

#include <string>

namespace console {

// The program's own end (an exit entry, a final key).
struct ProgramEnded {
  int status = 0;
};

// An arithmetic overflow or division by zero: "Overflow" or "Division by zero".
struct ArithmeticStop {
  std::string message;
};

// The keys ran out while the program waited for one (a transcript or a test).
struct InputExhausted {
  std::string message;
};

// Output could not be written (a full disk, a closed descriptor, an I/O
// error): the message names the error.
struct OutputFailed {
  std::string message;
};

// Input could not be read (a closed descriptor, a directory, an I/O error);
// unlike InputExhausted, not a true end of the input.
struct InputFailed {
  std::string message;
};

// The system refused memory that the run needs: not a bug, and said as
// "not enough memory for WHAT (about SIZE)". Any other std::bad_alloc is
// said as "not enough memory".
struct MemoryRefused {
  std::string what;  // "N = 20 (about 120 MB)"
};

// SIGINT, SIGQUIT, SIGTERM or SIGHUP arrived.
struct Interrupted {
  int signal = 0;
};

}  // namespace console
