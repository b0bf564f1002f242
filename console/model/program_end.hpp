#pragma once
// The ways a program run stops from deep inside a routine. Each unwinds to
// run_program, which restores the terminal and chooses the exit status.
//
// Memory the system refuses is a std::bad_alloc, not a bug (status 71). A
// std::bad_alloc of a type of its own (the FFT's MemoryShortage) says in
// its what() what the memory was for: "not enough memory for " follows it.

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

// SIGINT, SIGQUIT, SIGTERM or SIGHUP arrived.
struct Interrupted {
  int signal = 0;
};

}  // namespace console
