// Writes the suite's manual pages at build time from what the built
// programs print for --help:
//   manual_writer BIN_DIR OUT_DIR VERSION
// so that a page can never say other than the program does.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "help_sections.hpp"
#include "man_page.hpp"

// POSIX leaves this declaration to the program. The programs asked for their help run in the
// writer's own environment.
extern char** environ;

namespace {

// The program's standard output for --help, or nothing when it failed.
bool read_help(const std::string& file, std::string& text) {
  // The child writes into the second end, and the first is read here.
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is redirected, so what a failing program says on standard error still
  // shows in the build's output.
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  // The argument array wants writable characters, so the name and the option are copied into
  // strings of their own.
  std::string name = file;
  std::string option = "--help";
  char* arguments[] = {name.data(), option.data(), nullptr};
  pid_t child = 0;
  const int error = ::posix_spawn(&child, file.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  if (error != 0) {
    ::close(pipe_ends[0]);
    return false;
  }
  // The parent's copy of the write end has to be closed by now: read reports the end of the text
  // only when no process holds one open.
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe_ends[0]);
  // Waiting comes after reading, since a child with more text than the pipe holds would block in
  // its write and never end.
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Text may still sit in the stream's buffer, so it is flushed before the state is judged. A file
  // that could not be opened gives false here too.
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: manual_writer BIN_DIR OUT_DIR VERSION\n");
    return 2;
  }
  const std::string bin = argv[1];
  const std::string out = argv[2];
  const std::string version = argv[3];

  // Filled in the catalogue's order, which the launcher's page follows for its groups and its list
  // of names.
  std::vector<manual::ProgramHelp> programs;
  for (const catalogue::Program& program : catalogue::programs) {
    std::string text;
    if (!read_help(bin + "/" + std::string(program.name), text)) {
      std::fprintf(stderr, "manual_writer: %s --help failed\n", std::string(program.name).c_str());
      return 1;
    }
    manual::Help help = manual::parse_help(text);
    // The description stands both in the catalogue and in the program's help; a difference stops
    // the build.
    if (help.description != program.description) {
      std::fprintf(stderr, "manual_writer: %s --help does not give the catalogue's description\n",
                   std::string(program.name).c_str());
      return 1;
    }
    // Pages are written as the loop goes, so a later failure leaves the earlier ones in the output
    // folder.
    if (!write_file(out + "/" + std::string(program.name) + ".1", manual::program_page(help, version))) {
      std::fprintf(stderr, "manual_writer: cannot write into %s\n", out.c_str());
      return 1;
    }
    // The help is moved away only after its own page has been made from it.
    programs.push_back({&program, std::move(help)});
  }

  std::string launcher_text;
  if (!read_help(bin + "/fourier-lab", launcher_text)) {
    std::fprintf(stderr, "manual_writer: fourier-lab --help failed\n");
    return 1;
  }
  const manual::LauncherPage launcher = manual::launcher_page(manual::parse_help(launcher_text), programs, version);
  // Checked before writing, because the page is empty when there is a mismatch.
  if (!launcher.mismatch.empty()) {
    std::fprintf(stderr, "manual_writer: %s\n", launcher.mismatch.c_str());
    return 1;
  }
  if (!write_file(out + "/fourier-lab.1", launcher.page)) {
    std::fprintf(stderr, "manual_writer: cannot write into %s\n", out.c_str());
    return 1;
  }
  return 0;
}
