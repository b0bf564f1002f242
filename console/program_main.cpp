/*
 * Takes a program from its command line to its exit status. run_program settles options, graphics
 * setting, picture directory, locale and log before it builds a device, so a bad argument ends
 * with status 2 before anything is drawn. It then hands the device to run_on_device, which runs
 * the body on a Console and turns each way of stopping into a RunResult. Back in run_program the
 * device is closed first, then the log, and last the message goes to standard error.
 */
#include "program_main.hpp"

#include <unistd.h>

#include <cfenv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

#include "interrupt.hpp"
#include "program_help.hpp"
#include "program_options.hpp"
#include "pictures/graphics_mode.hpp"
#include "pictures/picture_files.hpp"
#include "program_end.hpp"
#include "session_log.hpp"
#include "terminal/terminal_type.hpp"
#include "terminal_device.hpp"
#include "transcript_device.hpp"

#ifndef LAB_VERSION
#define LAB_VERSION "unknown"
#endif

namespace console {

std::string_view suite_version() { return LAB_VERSION; }

// Exceptions carry the end of a run here. A normal return, ProgramEnded and ArithmeticStop go on
// to show_ended, unless showing the fault already failed; the other ends return at once with their
// own status.
RunResult run_on_device(Device& device, const ProgramBody& body, SessionLog* log) {
  // Floating-point flags are sticky: one raised before the run would otherwise still be set when
  // the body starts.
  std::feclearexcept(FE_ALL_EXCEPT);
  Console console(device);
  console.set_log(log);
  // Every end leaves the last screen in the log, however the run stopped.
  const auto logged = [&](RunResult result) {
    if (log != nullptr) log->write_screen(console.picture());
    return result;
  };
  RunResult result;
  // The last showings can fail to write a picture file too.
  auto show_last = [&](auto&& show) {
    // A failure replaces the result instead of leaving the function, so even a status of 1 turns
    // into 74.
    try {
      show();
    } catch (const OutputFailed& failed) {
      result = RunResult{74, failed.message};
    }
  };
  try {
    body(console);
    console.check_faults();
  } catch (const ProgramEnded& ended) {
    result.status = ended.status;
  } catch (const ArithmeticStop& stop) {
    // Set before show_last, which may overwrite it with 74; after that failure the closing screen
    // is not tried.
    result = RunResult{1, stop.message};
    show_last([&] { console.show_fault(stop.message); });
    if (result.status == 74) return logged(result);
  } catch (const OutputFailed& failed) {
    return logged(RunResult{74, failed.message});
  } catch (const InputExhausted& exhausted) {
    return logged(RunResult{3, exhausted.message});
  } catch (const Interrupted& interrupted) {
    // Signal 2 gives 130; the empty message keeps run_program from printing a line.
    return logged(RunResult{128 + interrupted.signal, {}});
  } catch (const std::exception& error) {
    return logged(RunResult{70, std::string("internal error: ") + error.what()});
  }
  show_last([&] { console.show_ended(); });
  return logged(result);
}

int run_program(int argc, char** argv, const ProgramInfo& info, const ProgramBody& body) {
  // Skips argv[0]. With argc 0 the length would be -1 cast to a huge size, so it is held at 0.
  const ParsedOptions parsed =
      parse_program_options(std::span<const char* const>(argv + 1, argc > 1 ? static_cast<std::size_t>(argc - 1) : 0));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(), parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(help_text(info).c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("%.*s (fourier lab) %.*s\n", static_cast<int>(info.name.size()), info.name.data(),
                static_cast<int>(suite_version().size()), suite_version().data());
    return 0;
  }

  auto complain = [&](const std::string& message) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(), message.c_str());
    return 2;
  };
  const GraphicsSetting graphics = graphics_setting(std::getenv(graphics_variable));
  if (!graphics.error.empty()) return complain(std::string(graphics.error));
  std::optional<PictureFiles> picture_files;
  if (!parsed.options.pictures_directory.empty()) {
    try {
      picture_files.emplace(parsed.options.pictures_directory, std::string(info.name));
    } catch (const std::exception& error) {
      return complain(error.what());
    }
  }

  // A C program starts in the "C" locale, so the user's must be taken up before the glyphs are
  // chosen.
  std::setlocale(LC_ALL, "");
  const PlotGlyphs glyphs = locale_plot_glyphs();
  std::unique_ptr<SessionLog> log;
  if (!parsed.options.log_file.empty()) {
    std::string error;
    log = SessionLog::open(parsed.options.log_file, glyphs, error);
    if (!log) return complain(error);
  }
  install_signal_handlers();
  RunResult result;
  {
    std::unique_ptr<Device> device;
    try {
      bool interactive = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
      if (interactive && terminal::terminal_type() == terminal::TerminalType::cannot_address_cursor) {
        // A terminal that cannot place the cursor still shows the screens
        // one after the other, as they are written through a pipe.
        std::fprintf(stderr, "%.*s: this terminal cannot place the cursor; the screens follow as text\n",
                     static_cast<int>(info.name.size()), info.name.data());
        interactive = false;
      }
      if (interactive) {
        auto terminal_device = std::make_unique<TerminalDevice>(glyphs, graphics.forced);
        terminal_device->set_program_name(info.name);
        device = std::move(terminal_device);
      } else {
        device = std::make_unique<TranscriptDevice>(STDIN_FILENO, stdout, glyphs);
      }
      if (picture_files) device = std::make_unique<PictureFileDevice>(std::move(device), std::move(*picture_files));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%.*s: cannot use the terminal: %s\n", static_cast<int>(info.name.size()),
                   info.name.data(), error.what());
      return 70;
    }
    result = run_on_device(*device, body, log.get());
    device->close();
  }
  // close() stands before the status test so that the log is closed after a failed run too. Only a
  // 0 becomes 74: a run that ended with 3 keeps its 3 and its message.
  if (log && !log->close() && result.status == 0)
    result = RunResult{74, "the log file could not be written"};
  if (!result.message.empty())
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
                 result.message.c_str());
  return result.status;
}

}  // namespace console
