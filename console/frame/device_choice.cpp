#include "device_choice.hpp"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "transcript_device.hpp"

#if FOURIER_LAB_TERMINAL
#include "picture_files.hpp"
#include "terminal_device.hpp"
#include "terminal_restore.hpp"
#include "terminal_type.hpp"
#endif

namespace console {

#if FOURIER_LAB_TERMINAL

bool build_has_terminal() { return true; }

std::unique_ptr<Device> choose_device(const DeviceRequest& request) {
  bool interactive = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  const terminal::TerminalType type = interactive ? terminal::terminal_type() : terminal::TerminalType::addressable;
  // Said before the terminal is asked anything, so that no question is
  // written to a terminal nothing is known of.
  if (type == terminal::TerminalType::unknown) throw std::runtime_error("the terminal type is unknown to curses");
  if (type == terminal::TerminalType::cannot_address_cursor) {
    // A terminal that cannot place the cursor still shows the screens
    // one after the other, as they are written through a pipe.
    std::fprintf(stderr, "%.*s: this terminal cannot place the cursor; the screens follow as text\n",
                 static_cast<int>(request.program.size()), request.program.data());
    interactive = false;
  }
  if (!interactive) return std::make_unique<TranscriptDevice>(STDIN_FILENO, stdout, request.glyphs);
  auto terminal_device = std::make_unique<TerminalDevice>(request.glyphs, request.forced_graphics);
  terminal_device->set_program_name(request.program);
  return terminal_device;
}

std::unique_ptr<Device> open_terminal_screen(PlotGlyphs glyphs) { return std::make_unique<TerminalDevice>(glyphs); }

DeviceWrapper keep_pictures(const std::string& directory, std::string_view program) {
  PictureFiles files(directory, std::string(program));
  return [files](std::unique_ptr<Device> shown) -> std::unique_ptr<Device> {
    return std::make_unique<PictureFileDevice>(std::move(shown), files);
  };
}

void restore_held_terminal() { restore_terminal(); }

#else

bool build_has_terminal() { return false; }

// Without the terminal device a terminal gets the transcript too: the
// screens one after the other, and a reply typed as a line.
std::unique_ptr<Device> choose_device(const DeviceRequest& request) {
  return std::make_unique<TranscriptDevice>(STDIN_FILENO, stdout, request.glyphs);
}

std::unique_ptr<Device> open_terminal_screen(PlotGlyphs) {
  throw std::runtime_error("this build has no terminal device");
}

DeviceWrapper keep_pictures(const std::string&, std::string_view) {
  throw std::runtime_error("--pictures is not available: this build has no terminal device and writes no PNG files");
}

void restore_held_terminal() {}

#endif

}  // namespace console
