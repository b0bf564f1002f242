/*
 * Runs a program through the shell with its keys in a temporary file, and collects its output and
 * exit status. When the file cannot be made or filled, the result keeps its defaults: status -1,
 * no output.
 */
#include "binary_run.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace console::testing {

BinaryRun run_binary(std::string_view program, std::string_view arguments, std::string_view keys) {
  BinaryRun run;
  // The keys go through a file: no quoting of them for the shell.
  char input_path[] = "/tmp/lab-keys-XXXXXX";
  const int input = ::mkstemp(input_path);
  if (input < 0) return run;
  // A short write counts as failure, so the program never runs on half its keys.
  const bool written = ::write(input, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  ::close(input);
  if (written) {
    const std::string command =
        std::string(program) + " " + std::string(arguments) + " <" + input_path + " 2>/dev/null";
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[4096];
      std::size_t got;
      while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
      // This is the shell's status: 127 when it cannot find the program.
      const int status = ::pclose(pipe);
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
  }
  ::unlink(input_path);
  return run;
}

}  // namespace console::testing
