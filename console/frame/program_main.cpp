#include "program_main.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <typeinfo>

#include "device_choice.hpp"
#include "graphics_mode.hpp"
#include "interrupt.hpp"
#include "lab_settings.hpp"
#include "program_end.hpp"
#include "program_help.hpp"
#include "program_options.hpp"
#include "session_log.hpp"

#ifndef LAB_VERSION
#define LAB_VERSION "unknown"
#endif

namespace console {
namespace {

// A closed standard descriptor would be handed to the next file the
// program opens, and the screens would be written into that file. Each
// closed one is taken by a descriptor that cannot be read or written, so
// that using it fails as the closed one would, with "Bad file descriptor".
void keep_standard_descriptors_taken() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int taken = ::open("/dev/null", O_PATH | O_CLOEXEC);
    if (taken != fd && taken >= 0) ::close(taken);
  }
}

bool is_input_or_output_failure(int status) { return status == 3 || status == 74; }

}  // namespace

std::string_view suite_version() { return LAB_VERSION; }

int print_text(std::string_view name, const std::string& text) {
  errno = 0;
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  const int error = errno;
  std::fprintf(stderr, "%.*s: cannot write standard output: %s\n", static_cast<int>(name.size()), name.data(),
               std::strerror(error));
  return 74;
}

RunResult run_on_device(Device& device, const ProgramBody& body, SessionLog* log) {
  std::feclearexcept(FE_ALL_EXCEPT);
  Console console(device);
  console.set_log(log);
  // Every end leaves the last screen in the log, however the run stopped.
  const auto logged = [&](RunResult result) {
    if (log != nullptr) log->write_screen(console.screen_state());
    return result;
  };
  RunResult result;
  try {
    try {
      body(console);
      console.check_faults();
    } catch (const ProgramEnded& ended) {
      result.status = ended.status;
    } catch (const ArithmeticStop& stop) {
      result = RunResult{1, stop.message};
      // A stop keeps its status even when its last screen cannot be written
      // (a picture file on a full disk); the failure is said after it.
      try {
        console.show_fault(stop.message);
        console.show_ended();
      } catch (const OutputFailed& failed) {
        result.message += "\n" + failed.message;
      }
      return logged(result);
    }
    // The last showings can fail to be written too: the screen, a picture file.
    console.show_ended();
  } catch (const InputExhausted& exhausted) {
    result = RunResult{3, exhausted.message};
  } catch (const InputFailed& failed) {
    result = RunResult{74, failed.message};
  } catch (const OutputFailed& failed) {
    result = RunResult{74, failed.message};
  } catch (const Interrupted& interrupted) {
    return logged(RunResult{128 + interrupted.signal, {}});
  } catch (const std::bad_alloc& refused) {
    // The plain kinds say nothing of what the memory was for.
    const bool plain = typeid(refused) == typeid(std::bad_alloc) || typeid(refused) == typeid(std::bad_array_new_length);
    return logged(RunResult{71, plain ? "not enough memory" : std::string("not enough memory for ") + refused.what()});
  } catch (const std::exception& error) {
    return logged(RunResult{70, std::string("internal error: ") + error.what()});
  } catch (...) {
    return logged(RunResult{70, "internal error: an unknown exception"});
  }
  // Input that ends or fails while a signal is pending ended because of it.
  if (is_input_or_output_failure(result.status))
    if (const int signal = pending_signal(); signal != 0) return logged(RunResult{128 + signal, {}});
  return logged(result);
}

int run_program(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
  keep_standard_descriptors_taken();
  const ParsedOptions parsed =
      parse_program_options(std::span<const char* const>(argv + 1, argc > 1 ? static_cast<std::size_t>(argc - 1) : 0));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(), parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    return print_text(info.name, help_text(info));
  }
  if (parsed.options.version) {
    return print_text(info.name, std::string(info.name) + " (fourier lab) " + std::string(suite_version()) + "\n");
  }

  // Each line of a message, after the program's name.
  const auto say = [&](std::string_view message) {
    while (!message.empty()) {
      const std::size_t end = std::min(message.find('\n'), message.size());
      std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(info.name.size()), info.name.data(), static_cast<int>(end),
                   message.data());
      message.remove_prefix(std::min(end + 1, message.size()));
    }
  };
  // A bad argument or setting: said, and nothing runs.
  const auto complain = [&](const std::string& message) {
    say(message);
    return 2;
  };
  const SettingsRead settings_read = read_lab_settings();
  if (!settings_read.error.empty()) return complain(settings_read.error);
  const LabSettings& settings = settings_read.settings;
  DeviceWrapper keep_picture_files;
  if (!parsed.options.pictures_directory.empty()) {
    try {
      keep_picture_files = keep_pictures(parsed.options.pictures_directory, info.name);
    } catch (const std::exception& error) {
      return complain(error.what());
    }
  }

  const PlotGlyphs glyphs = settings.glyphs;
  std::unique_ptr<SessionLog> log;
  if (!parsed.options.log_file.empty()) {
    std::string error;
    log = SessionLog::open(parsed.options.log_file, glyphs, error);
    if (!log) return complain(error);
  }
  say(settings.code_path_note);
  install_signal_handlers();
  RunResult result;
  {
    std::unique_ptr<Device> device;
    try {
      device = choose_device(DeviceRequest{info.name, glyphs, settings.forced_graphics});
      if (keep_picture_files) device = keep_picture_files(std::move(device));
    } catch (const std::exception& error) {
      // The terminal is named by the environment (TERM): a bad environment
      // value, found before anything ran.
      return complain(std::string("cannot use the terminal: ") + error.what());
    }
    result = run_on_device(*device, body, log.get());
    // Nothing may cut the restore of the terminal short; a signal now waits
    // until the program has ended, and counts only where the run itself
    // ended on its input or output.
    defer_ending_signals();
    device->close();
  }
  if (is_input_or_output_failure(result.status))
    if (const int signal = ending_signal(); signal != 0) result = RunResult{128 + signal, {}};
  say(result.message);
  // A log that could not be written is always said; it changes the status
  // of a run that would otherwise have ended well or at the end of input,
  // never that of an arithmetic stop or a signal.
  if (log && !log->close()) {
    say(log->failure());
    if (result.status == 0 || result.status == 3) result.status = 74;
  }
  return result.status;
}

}  // namespace console
