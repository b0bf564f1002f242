#include "pty_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <string>

#include "program_main.hpp"
#include "terminal_device.hpp"

namespace console::testing {
namespace {

// How long the program must have been waiting, with every typed byte read,
// before the next chunk is typed: longer than the device's wait after an
// ESC for the rest of a sequence, so that each chunk is one key.
constexpr auto quiet_before_typing = std::chrono::milliseconds(60);

// Reads what the terminal is sent until `until`, or until the child ends.
bool drain(int master, std::string& output, std::chrono::steady_clock::time_point until) {
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return true;
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) return false;  // the child has gone
    output.append(buffer, static_cast<std::size_t>(got));
  }
}

// The bytes typed that the program has not read yet, seen from its side of
// the pseudo-terminal (opened for the asking, never read).
int unread_input(int program_side) {
  int queued = 0;
  if (program_side < 0 || ::ioctl(program_side, FIONREAD, &queued) != 0) queued = 0;
  return queued;
}

// The state letter of the process: 'S' while it sleeps (waiting for a key,
// or for anything else), 'R' while it runs, 'Z' once it has ended.
char process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t end_of_name = line.rfind(')');
  return end_of_name != std::string::npos && end_of_name + 2 < line.size() ? line[end_of_name + 2] : 'Z';
}

// Waits until the program has read all that was typed and has slept for a
// while since, however slow the machine; false when it has ended.
bool wait_until_waiting(int master, pid_t child, std::string& output) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const char* name = ::ptsname(master);
  const int program_side = name != nullptr ? ::open(name, O_RDONLY | O_NOCTTY | O_NONBLOCK) : -1;
  bool waiting = false;
  auto waiting_since = std::chrono::steady_clock::now();
  // Held only while waiting: once the program has gone, its side must close
  // so that reading ours ends.
  bool alive = true;
  bool ready = false;
  while (alive && !ready && std::chrono::steady_clock::now() < give_up) {
    const auto now = std::chrono::steady_clock::now();
    const char state = process_state(child);
    if (state == 'Z' || state == 'X') {
      alive = false;
      break;
    }
    if (state == 'S' && unread_input(program_side) == 0) {
      if (!waiting) waiting_since = now;
      waiting = true;
      ready = now - waiting_since >= quiet_before_typing;
    } else {
      waiting = false;
    }
    if (!ready) alive = drain(master, output, now + std::chrono::milliseconds(5));
  }
  if (program_side >= 0) ::close(program_side);
  return alive;
}

void write_all(int master, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(master, bytes.data(), bytes.size());
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

PtyRun drive(int master, pid_t child, int report_fd, const std::vector<std::string>& typed,
             std::chrono::milliseconds longest_run = std::chrono::seconds(10)) {
  PtyRun run;
  bool alive = true;
  for (const std::string& chunk : typed) {
    alive = wait_until_waiting(master, child, run.output);
    if (!alive) break;
    write_all(master, chunk);
  }
  const auto deadline = std::chrono::steady_clock::now() + longest_run;
  while (alive && std::chrono::steady_clock::now() < deadline) alive = drain(master, run.output, deadline);
  int status = 0;
  if (alive) ::kill(child, SIGKILL);  // still running at the deadline
  ::waitpid(child, &status, 0);
  run.finished = !alive;
  if (report_fd >= 0) {
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(report_fd, buffer, sizeof buffer)) > 0) run.reported.append(buffer, static_cast<std::size_t>(got));
    ::close(report_fd);
  } else if (run.finished && WIFEXITED(status)) {
    run.reported = std::to_string(WEXITSTATUS(status));
  }
  ::close(master);
  return run;
}

// Plays the steps; false when the child went away meanwhile.
bool play(int master, const std::vector<PtyStep>& steps, PtyRun& run) {
  std::size_t typed_at = 0;  // where the output stood at the last typing
  for (const PtyStep& step : steps) {
    switch (step.kind) {
      case PtyStep::Kind::pause:
        if (!drain(master, run.output, std::chrono::steady_clock::now() + step.time)) return false;
        break;
      case PtyStep::Kind::wait_for: {
        const auto until = std::chrono::steady_clock::now() + step.time;
        while (run.output.find(step.text, step.since_typing ? typed_at : 0) == std::string::npos) {
          if (std::chrono::steady_clock::now() >= until) {
            run.missed.push_back(step.text);
            break;
          }
          if (!drain(master, run.output, std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(20))))
            return false;
        }
        break;
      }
      case PtyStep::Kind::type:
        typed_at = run.output.size();
        if (step.time.count() == 0) {
          write_all(master, step.text);
        } else {
          for (const char byte : step.text) {
            write_all(master, std::string_view(&byte, 1));
            if (!drain(master, run.output, std::chrono::steady_clock::now() + step.time)) return false;
          }
        }
        break;
    }
  }
  return true;
}

pid_t start_body(const PtyOptions& options, const PtyBody& body, int& master, int& report_fd) {
  int report[2];
  if (::pipe(report) != 0) return -1;
  winsize size{static_cast<unsigned short>(options.rows), static_cast<unsigned short>(options.columns), 0, 0};
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return -1;
  if (child == 0) {
    ::close(report[0]);
    ::setenv("TERM", options.term.c_str(), 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    const auto send = [&](const std::string& text) {
      [[maybe_unused]] ssize_t written = ::write(report[1], text.data(), text.size());
    };
    {
      TerminalDevice device(PlotGlyphs::braille);
      device.set_program_name("pty-test");
      run_on_device(device, [&](Console& con) { body(con, send); });
      device.close();
    }
    ::close(report[1]);
    ::_exit(0);
  }
  ::close(report[1]);
  report_fd = report[0];
  return child;
}

}  // namespace

PtyRun run_in_pty_steps(const PtyOptions& options, const std::vector<PtyStep>& steps, const PtyBody& body) {
  int master = -1;
  int report_fd = -1;
  const pid_t child = start_body(options, body, master, report_fd);
  if (child < 0) return {};
  PtyRun played;
  play(master, steps, played);
  PtyRun run = drive(master, child, report_fd, {}, std::chrono::seconds(20));
  run.output = played.output + run.output;
  run.missed = played.missed;
  return run;
}

PtyRun run_in_pty(const PtyOptions& options, const std::vector<std::string>& typed, const PtyBody& body) {
  int master = -1;
  int report_fd = -1;
  const pid_t child = start_body(options, body, master, report_fd);
  if (child < 0) return {};
  return drive(master, child, report_fd, typed);
}

PtyRun run_binary_in_pty(const PtyOptions& options, const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& typed) {
  winsize size{static_cast<unsigned short>(options.rows), static_cast<unsigned short>(options.columns), 0, 0};
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return {};
  if (child == 0) {
    ::setenv("TERM", options.term.c_str(), 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  return drive(master, child, -1, typed);
}

}  // namespace console::testing
