// A program whose output cannot be written or whose input cannot be read
// says so and ends with status 74; only a true end of the input is
// status 3, and a signal that comes with the end of the input wins.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "device_choice.hpp"
#include "interrupt.hpp"
#include "program_end.hpp"
#include "transcript_device.hpp"

namespace console {
namespace {

using namespace std::chrono_literals;

enum class Input { keys, closed, directory };
enum class Output { captured, full_device, closed, no_reader };

struct Ended {
  int wait_status = -1;
  std::string output;
  std::string errors;
};

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

// The keyboard's signals as a terminal gives them: a test run as a
// background job starts with SIGINT and SIGQUIT ignored, and a program that
// finds them ignored (nohup) rightly leaves them so.
struct DefaultSignals {
  DefaultSignals() {
    posix_spawnattr_init(&attributes);
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    posix_spawnattr_setsigdefault(&attributes, &set);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  }
  ~DefaultSignals() { posix_spawnattr_destroy(&attributes); }
  posix_spawnattr_t attributes;
};

// Runs the test program with its standard input and output as asked.
Ended run_program(Input input, Output output, const std::string& keys = "", const char* argument = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int key_pipe[2];
  int out_pipe[2];
  int error_pipe[2];
  if (pipe(key_pipe) != 0 || pipe(out_pipe) != 0 || pipe(error_pipe) != 0) return {};
  switch (input) {
    case Input::keys: posix_spawn_file_actions_adddup2(&actions, key_pipe[0], STDIN_FILENO); break;
    case Input::closed: posix_spawn_file_actions_addclose(&actions, STDIN_FILENO); break;
    case Input::directory: posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/", O_RDONLY, 0); break;
  }
  switch (output) {
    case Output::captured:
    case Output::no_reader: posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO); break;
    case Output::full_device:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case Output::closed: posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO); break;
  }
  posix_spawn_file_actions_adddup2(&actions, error_pipe[1], STDERR_FILENO);
  for (int fd : {key_pipe[0], key_pipe[1], out_pipe[0], out_pipe[1], error_pipe[0], error_pipe[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  char program[] = LAB_WAITING_PROGRAM;
  std::vector<char*> argv{program};
  std::string argument_text = argument != nullptr ? argument : "";
  if (argument != nullptr) argv.push_back(argument_text.data());
  argv.push_back(nullptr);
  // A reader that has gone: writing to the pipe raises SIGPIPE.
  if (output == Output::no_reader) close(out_pipe[0]);
  pid_t pid = -1;
  DefaultSignals signals;
  const int spawned = posix_spawn(&pid, program, &actions, &signals.attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(key_pipe[0]);
  close(out_pipe[1]);
  close(error_pipe[1]);
  Ended ended;
  if (spawned == 0) {
    if (!keys.empty()) [[maybe_unused]] ssize_t sent = write(key_pipe[1], keys.data(), keys.size());
    close(key_pipe[1]);
    if (output != Output::no_reader) ended.output = read_all(out_pipe[0]);
    ended.errors = read_all(error_pipe[0]);
    waitpid(pid, &ended.wait_status, 0);
  } else {
    close(key_pipe[1]);
  }
  if (output != Output::no_reader) close(out_pipe[0]);
  close(error_pipe[0]);
  return ended;
}

int exit_status(const Ended& ended) { return WIFEXITED(ended.wait_status) ? WEXITSTATUS(ended.wait_status) : -1; }

struct FailureCase {
  const char* name;
  Input input;
  Output output;
  const char* argument;
  const char* message;  // what standard error says, after the program's name
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class StreamFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StreamFailures, EndWithStatus74AndALineNamingTheError) {
  const FailureCase& failure = GetParam();
  const Ended ended = run_program(failure.input, failure.output, "", failure.argument);
  EXPECT_EQ(exit_status(ended), 74);
  EXPECT_EQ(ended.errors, std::string("waiting_program: ") + failure.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StreamFailures,
    ::testing::Values(
        FailureCase{"FullDisk", Input::keys, Output::full_device, nullptr,
                    "cannot write standard output: No space left on device"},
        FailureCase{"ClosedOutput", Input::keys, Output::closed, nullptr,
                    "cannot write standard output: Bad file descriptor"},
        FailureCase{"HelpOnAFullDisk", Input::keys, Output::full_device, "--help",
                    "cannot write standard output: No space left on device"},
        FailureCase{"ClosedInput", Input::closed, Output::captured, nullptr,
                    "cannot read standard input: Bad file descriptor"},
        FailureCase{"DirectoryAsInput", Input::directory, Output::captured, nullptr,
                    "cannot read standard input: Is a directory"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(LogFailures, AreAlwaysSaidAndTurnOnlyAGoodEndOrTheEndOfInputInto74) {
  struct Case {
    const char* keys;
    int status;
    std::string said;  // before the log's own line
  };
  const std::string log_line = "waiting_program: cannot write the log file '/dev/full': No space left on device\n";
  for (const Case& c : {Case{"q", 74, ""}, Case{"", 74, "waiting_program: input ended while the program was waiting for it\n"},
                        Case{"o", 1, "waiting_program: Overflow\n"}}) {
    const Ended ended = run_program(Input::keys, Output::captured, c.keys, "--log=/dev/full");
    EXPECT_EQ(exit_status(ended), c.status) << c.keys;
    EXPECT_EQ(ended.errors, c.said + log_line) << c.keys;
  }
}

TEST(PictureFailures, AnArithmeticStopKeepsItsStatusAndSaysBoth) {
  if (!build_has_terminal()) GTEST_SKIP() << "this build writes no PNG files";
  // The second picture (the stop's screen) cannot be made: a folder has its name.
  char folder[] = "/tmp/lab-pictures-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string blocked = std::string(folder) + "/waiting_program-0002.png";
  ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
  const Ended ended = run_program(Input::keys, Output::captured, "o", ("--pictures=" + std::string(folder)).c_str());
  EXPECT_EQ(exit_status(ended), 1);
  EXPECT_EQ(ended.errors, "waiting_program: Overflow\nwaiting_program: cannot write " + blocked + ": Is a directory\n");
  std::filesystem::remove_all(folder);
}

// AddressSanitizer's allocator ends a program whose request it cannot meet
// itself, with its own report, before the program can say anything.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool allocator_ends_refused_requests = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool allocator_ends_refused_requests = true;
#else
constexpr bool allocator_ends_refused_requests = false;
#endif
#else
constexpr bool allocator_ends_refused_requests = false;
#endif

TEST(MemoryRefused, IsStatus71AndOneLineNotABug) {
  if (allocator_ends_refused_requests) GTEST_SKIP() << "AddressSanitizer ends the program at a refused request";
  const Ended ended = run_program(Input::keys, Output::captured, "m");
  EXPECT_EQ(exit_status(ended), 71);
  EXPECT_EQ(ended.errors, "waiting_program: not enough memory\n");
  // Memory refused to a part of the program that names itself.
  const Ended named = run_program(Input::keys, Output::captured, "n");
  EXPECT_EQ(exit_status(named), 71);
  EXPECT_EQ(named.errors, "waiting_program: not enough memory for N = 20: 12 MB of data rows\n");
}

TEST(StreamEnds, OnlyATrueEndOfInputIsStatus3) {
  const Ended ended = run_program(Input::keys, Output::captured);
  EXPECT_EQ(exit_status(ended), 3);
  EXPECT_EQ(ended.errors, "waiting_program: input ended while the program was waiting for it\n");
  EXPECT_EQ(ended.output, "WAITING FOR A KEY\n\f\n");
  EXPECT_EQ(exit_status(run_program(Input::keys, Output::captured, "xq")), 0);
}

// Under `| head` the program ends quietly, as Unix filters do.
TEST(StreamEnds, OutputWithoutAReaderEndsByTheBrokenPipeSignal) {
  const Ended ended = run_program(Input::keys, Output::no_reader);
  ASSERT_TRUE(WIFSIGNALED(ended.wait_status)) << "wait status " << ended.wait_status;
  EXPECT_EQ(WTERMSIG(ended.wait_status), SIGPIPE);
  EXPECT_EQ(ended.errors, "");
}

bool handler_installed(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// A signal that cuts the writing of a screen short ends the program as the
// signal, not as a failed write. The input has ended before the program
// starts, and the signal comes while it writes its first screen to a pipe
// that is full, so that the write waits.
TEST(StreamEnds, ASignalDuringAWriteWinsOverTheFailedWriteAndTheEndOfInput) {
  int keys[2];
  int screen[2];
  ASSERT_EQ(pipe(keys), 0);
  ASSERT_EQ(pipe(screen), 0);
  close(keys[1]);
  fcntl(screen[1], F_SETFL, O_NONBLOCK);
  const std::string filler(4096, 'x');
  while (write(screen[1], filler.data(), filler.size()) > 0) {
  }
  fcntl(screen[1], F_SETFL, 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, keys[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, screen[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, screen[0]);
  char program[] = LAB_WAITING_PROGRAM;
  char* argv[] = {program, nullptr};
  pid_t pid = -1;
  DefaultSignals signals;
  ASSERT_EQ(posix_spawn(&pid, program, &actions, &signals.attributes, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(keys[0]);
  close(screen[1]);
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!handler_installed(pid, SIGINT) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(20ms);
  kill(pid, SIGINT);
  read_all(screen[0]);
  close(screen[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "wait status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
}

// Ctrl-C on `sleep 100 | program` ends the writer of the keys too, and the
// program can meet the end of its input in the same read that the signal
// cut short: the device must look for the signal before it reports that
// the input ended. Run in a child process, where the handlers may be
// installed and a signal raised.
TEST(StreamEndsDeathTest, TheTranscriptLooksForASignalBeforeReportingTheEndOfInput) {
  EXPECT_EXIT(
      {
        signal(SIGINT, SIG_DFL);  // as a terminal gives it, even to a test run in the background
        install_signal_handlers();
        raise(SIGINT);
        int keys[2];
        if (pipe(keys) != 0) std::_Exit(1);
        close(keys[1]);
        TranscriptDevice device(keys[0], stdout);
        try {
          device.wait_key();
        } catch (const Interrupted& interrupted) {
          std::_Exit(128 + interrupted.signal);
        } catch (const InputExhausted&) {
          std::_Exit(3);
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(128 + SIGINT), "");
}

}  // namespace
}  // namespace console
