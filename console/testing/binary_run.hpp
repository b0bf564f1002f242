#pragma once
// Running a built program as a user's shell would, its standard input and
// output not a terminal, so that it writes its screens as a transcript.

#include <string>
#include <string_view>

namespace console::testing {

struct BinaryRun {
  int status = -1;     // the exit status, or -1 when the program did not exit
  std::string output;  // standard output; standard error is dropped
};

// Runs the program with these arguments (split by the shell), feeding it
// the keys on standard input, one byte a key ("\n" is Enter).
BinaryRun run_binary(std::string_view program, std::string_view arguments, std::string_view keys);

}  // namespace console::testing
