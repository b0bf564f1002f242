/*
 * Starts a program's file, either in place of this process or as a child that is waited for, and
 * can then hold the terminal until a key is pressed. While a child runs, the keyboard's signals
 * are ignored here and a signal reported by console::pending_signal is passed on to it. The
 * ChildEnd this yields is what the closing line is worded from.
 */
#include "program_start.hpp"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "interrupt.hpp"

extern char** environ;

namespace launcher {
namespace {

// The array points into name_storage and the options, so both must outlive the exec or spawn; a
// string local to this function would leave the first pointer dangling. The null pointer marks the
// end of the list.
std::vector<char*> argument_vector(std::string_view name, std::span<const char* const> options,
                                   std::string& name_storage) {
  name_storage = std::string(name);
  std::vector<char*> arguments{name_storage.data()};
  for (const char* option : options) arguments.push_back(const_cast<char*>(option));
  arguments.push_back(nullptr);
  return arguments;
}

// While a child runs, the keyboard's signals are its business alone.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // The former actions are saved as the new ones are set, so the destructor can put them back on
    // whichever path the caller returns.
    sigaction(SIGINT, &ignore, &saved_interrupt_);
    sigaction(SIGQUIT, &ignore, &saved_quit_);
  }
  ~KeyboardSignalsIgnored() {
    sigaction(SIGINT, &saved_interrupt_, nullptr);
    sigaction(SIGQUIT, &saved_quit_, nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  struct sigaction saved_interrupt_ {};
  struct sigaction saved_quit_ {};
};

}  // namespace

std::string exec_program(const std::string& file, std::string_view name, std::span<const char* const> options) {
  std::string name_storage;
  std::vector<char*> arguments = argument_vector(name, options, name_storage);
  ::execv(file.c_str(), arguments.data());
  // Reached only when execv failed, while errno still holds the reason.
  return std::strerror(errno);
}

ChildEnd run_child(const std::string& file, std::string_view name) {
  ChildEnd end;
  std::string name_storage;
  std::vector<char*> arguments = argument_vector(name, {}, name_storage);

  // Set before the spawn, so that a Ctrl-C just after the child starts cannot end the launcher.
  KeyboardSignalsIgnored keyboard_signals;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // Ignored signals stay ignored across exec: without this reset the child would inherit the
  // SIG_IGN set above and Ctrl-C would not end it.
  for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  const int error = ::posix_spawn(&child, file.c_str(), nullptr, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  // posix_spawn returns its error number instead of setting errno.
  if (error != 0) {
    end.failure = std::strerror(error);
    return end;
  }

  int status = 0;
  // A wait broken off by a signal is taken up again, so that the child is still reaped.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      end.failure = std::strerror(errno);
      return end;
    }
    // The launcher is asked to stop: so is the program, which then
    // restores the terminal itself.
    if (console::pending_signal() != 0 && end.launcher_signal == 0) {
      // Recording the signal also keeps it from being sent again when the wait is interrupted once
      // more.
      end.launcher_signal = console::pending_signal();
      ::kill(child, end.launcher_signal);
    }
  }
  // A child ended by SIGINT, signal 2, gives 130, as a shell would report it.
  end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return end;
}

int wait_for_key_after(std::string_view name, const ChildEnd& end) {
  std::string line = "\nfourier-lab: " + std::string(name);
  if (!end.failure.empty()) line += " could not be started: " + end.failure + ".";
  else if (end.status == 0) line += " has ended.";
  else line += " has ended (status " + std::to_string(end.status) + ").";
  line += " Press a key for the list.";
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);

  termios saved {};
  const bool is_terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (is_terminal) {
    // Without ICANON a key arrives without Enter, and without ECHO it is not shown. VMIN 1 and
    // VTIME 0 make read wait for one byte with no time limit.
    termios one_key = saved;
    one_key.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    one_key.c_cc[VMIN] = 1;
    one_key.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &one_key);
    // Keys typed while the program ran and left unread would skip the pause.
    ::tcflush(STDIN_FILENO, TCIFLUSH);
  }
  int signal = 0;
  char byte = 0;
  // End of input makes read return 0, which ends the wait as a key does. An interruption with no
  // pending signal goes back to waiting.
  while (::read(STDIN_FILENO, &byte, 1) < 0 && errno == EINTR) {
    signal = console::pending_signal();
    if (signal != 0) break;
  }
  if (signal == 0) {
    // The rest of a key that sends several bytes (an arrow, a function key).
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // An arrow key commonly sends three bytes, of which the first is already read; 30 ms without
    // input ends the draining.
    while (::poll(&input, 1, 30) > 0 && ::read(STDIN_FILENO, &byte, 1) > 0) {}
  }
  if (is_terminal) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  return signal;
}

}  // namespace launcher
