// The frame's way out of a program that holds a terminal: a program in a
// pseudo-terminal is sent signals by its process id, and what reaches the
// terminal and the status it ends with are checked.

#include <curses.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "terminal_restore.hpp"

namespace console {
namespace {

using namespace std::chrono_literals;

// The test program, started in a fresh pseudo-terminal of 80x25 as xterm.
class PtyProgram {
 public:
  explicit PtyProgram(bool ignore_hangup = false) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm", 1);
      const rlimit no_core{0, 0};  // the abort below must not leave a core file
      setrlimit(RLIMIT_CORE, &no_core);
      // The keyboard's signals as a terminal gives them, even to a test run
      // in the background, which starts with SIGINT and SIGQUIT ignored.
      for (int sent : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) signal(sent, SIG_DFL);
      if (ignore_hangup) signal(SIGHUP, SIG_IGN);
      execl(LAB_WAITING_PROGRAM, LAB_WAITING_PROGRAM, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PtyProgram() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }

  // Reads what the program writes until the text has appeared after `from`.
  bool wait_for(const std::string& text, std::size_t from = 0) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (output_.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end || !read_some(100)) return false;
    }
    return true;
  }

  void type(const std::string& keys) { ASSERT_EQ(write(master_, keys.data(), keys.size()), ssize_t(keys.size())); }

  // Waits until the signal sent to the program has been taken by its handler.
  bool wait_until_handled(int signal) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
      if (!signal_pending(signal)) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

  // Reads everything up to the program's end and returns its wait status;
  // -1 if it did not end within 10 seconds.
  int finish() {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
      read_some(50);
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        while (read_some(0)) {
        }
        return status;
      }
    }
    return -1;
  }

  // The terminal's attributes now (the master sees those of the program's side).
  termios attributes() const {
    termios now{};
    tcgetattr(master_, &now);
    return now;
  }

  void hang_up() {
    close(master_);
    master_ = -1;
  }

 private:
  bool read_some(int timeout_ms) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) <= 0) return timeout_ms > 0;
    char buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;  // EIO: the program's side is closed
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  bool signal_pending(int signal) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("SigPnd:", 0) != 0 && line.rfind("ShdPnd:", 0) != 0) continue;
      const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
      if ((mask >> (signal - 1)) & 1) return true;
    }
    return false;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::string output_;
};

// What the program must write to give an xterm back: its attributes reset,
// the keypad out of application mode, the cursor shown and the alternate
// screen left, in the terminal's own words, in one piece.
std::string xterm_restore() {
  static const std::string bytes = [] {
    int error = 0;
    setupterm("xterm", -1, &error);
    std::string all = "\x18\x1b\\";
    for (const char* capability : {"sgr0", "rmkx", "cnorm", "rmcup"})
      all += without_padding(tigetstr(capability));
    return all;
  }();
  return bytes;
}

void expect_terminal_given_back(const PtyProgram& program, std::size_t from) {
  EXPECT_NE(program.output().find(xterm_restore(), from), std::string::npos)
      << "written after the signal: " << ::testing::PrintToString(program.output().substr(from));
  // The line discipline as it was: the program had turned echo, line
  // editing and the carriage return translation off.
  const termios now = program.attributes();
  EXPECT_TRUE(now.c_lflag & ECHO);
  EXPECT_TRUE(now.c_lflag & ICANON);
  EXPECT_TRUE(now.c_lflag & ISIG);
  EXPECT_TRUE(now.c_iflag & ICRNL);
}

struct SignalCase {
  const char* name;
  std::vector<int> signals;  // sent in turn, each after the one before has been taken
  bool busy;                 // sent while the program computes without a look at the console
  int status;                // the exit status
};

void PrintTo(const SignalCase& signal_case, std::ostream* out) { *out << signal_case.name; }

class SignalsRestoreTheTerminal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalsRestoreTheTerminal, AndEndWithTheFirstSignalsStatus) {
  const SignalCase& signal_case = GetParam();
  PtyProgram program;
  ASSERT_TRUE(program.wait_for("WAITING FOR A KEY"));
  std::size_t from = program.output().size();
  if (signal_case.busy) {
    program.type("b");
    ASSERT_TRUE(program.wait_for("BUSY", from));
    from = program.output().size();
  }
  for (int signal : signal_case.signals) {
    kill(program.pid(), signal);
    ASSERT_TRUE(program.wait_until_handled(signal));
  }
  const int status = program.finish();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), signal_case.status);
  expect_terminal_given_back(program, from);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalsRestoreTheTerminal,
    ::testing::Values(SignalCase{"Quit", {SIGQUIT}, false, 128 + SIGQUIT},
                      SignalCase{"HangUp", {SIGHUP}, false, 128 + SIGHUP},
                      SignalCase{"Interrupt", {SIGINT}, false, 128 + SIGINT},
                      // The second signal finds the first not yet acted on: the
                      // handler restores at once, with the first one's status.
                      SignalCase{"TerminateThenInterruptWhileBusy", {SIGTERM, SIGINT}, true, 128 + SIGTERM},
                      SignalCase{"QuitThenHangUpWhileBusy", {SIGQUIT, SIGHUP}, true, 128 + SIGQUIT}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

TEST(CrashRestoresTheTerminal, ThenTakesItsUsualCourse) {
  PtyProgram program;
  ASSERT_TRUE(program.wait_for("WAITING FOR A KEY"));
  const std::size_t from = program.output().size();
  program.type("a");
  const int status = program.finish();
  ASSERT_TRUE(WIFSIGNALED(status)) << "wait status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  expect_terminal_given_back(program, from);
}

// With hang-ups ignored (nohup), a closed terminal is the end of the input:
// the program ends with status 3 instead of polling the dead terminal.
TEST(ClosedTerminal, EndsTheInputWhereHangUpsAreIgnored) {
  PtyProgram program(/*ignore_hangup=*/true);
  ASSERT_TRUE(program.wait_for("WAITING FOR A KEY"));
  program.hang_up();
  const int status = program.finish();
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

}  // namespace
}  // namespace console
