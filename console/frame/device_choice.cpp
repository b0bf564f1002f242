#include "device_choice.hpp"

#include <termios.h>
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

namespace {

// A terminal that cannot place the cursor still reads one key at a time:
// the transcript device on it, with the line discipline's line editing off
// until the program ends (echo stays on, so that what is typed shows). The
// attributes are held for the restore of every way out.
class KeyByKeyTranscript final : public Device {
 public:
  KeyByKeyTranscript(PlotGlyphs glyphs) : transcript_(STDIN_FILENO, stdout, glyphs) {
    termios original{};
    if (tcgetattr(STDIN_FILENO, &original) != 0) return;
    hold_terminal(STDIN_FILENO, STDOUT_FILENO, original);
    termios keys = original;
    keys.c_lflag &= static_cast<tcflag_t>(~ICANON);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &keys);
    held_ = true;
  }
  ~KeyByKeyTranscript() override { close(); }

  std::string wait_key() override { return transcript_.wait_key(); }
  std::optional<std::string> poll_key() override { return transcript_.poll_key(); }
  void show(const ScreenState& state, ShowReason reason) override { transcript_.show(state, reason); }
  TimeOfDay time_of_day() override { return transcript_.time_of_day(); }
  void close() override {
    transcript_.close();
    if (!held_) return;
    held_ = false;
    restore_terminal();
    release_terminal();
  }

 private:
  TranscriptDevice transcript_;
  bool held_ = false;
};

// What standard input and output are: not a terminal, or a terminal of a
// known type, addressable or not. An unknown type is said before the
// terminal is asked anything, so that no question is written to a terminal
// nothing is known of.
enum class Standard { not_a_terminal, addressable, cannot_address_cursor };

Standard standard_streams() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return Standard::not_a_terminal;
  switch (terminal::terminal_type()) {
    case terminal::TerminalType::unknown: throw std::runtime_error("the terminal type is unknown to curses");
    case terminal::TerminalType::cannot_address_cursor: return Standard::cannot_address_cursor;
    case terminal::TerminalType::addressable: break;
  }
  return Standard::addressable;
}

}  // namespace

bool build_has_terminal() { return true; }

std::unique_ptr<Device> choose_device(const DeviceRequest& request) {
  const Standard streams = standard_streams();
  if (streams == Standard::cannot_address_cursor) {
    // A terminal that cannot place the cursor still shows the screens
    // one after the other, as they are written through a pipe.
    std::fprintf(stderr, "%.*s: this terminal cannot place the cursor; the screens follow as text\n",
                 static_cast<int>(request.program.size()), request.program.data());
    return std::make_unique<KeyByKeyTranscript>(request.glyphs);
  }
  if (streams == Standard::not_a_terminal) return std::make_unique<TranscriptDevice>(STDIN_FILENO, stdout, request.glyphs);
  auto terminal_device = std::make_unique<TerminalDevice>(request.glyphs, request.forced_graphics);
  terminal_device->set_program_name(request.program);
  return terminal_device;
}

bool can_draw_on_terminal() { return standard_streams() == Standard::addressable; }

std::unique_ptr<Device> open_terminal_screen(PlotGlyphs glyphs, std::optional<GraphicsMode> forced_graphics) {
  return std::make_unique<TerminalDevice>(glyphs, forced_graphics);
}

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

bool can_draw_on_terminal() { return false; }

std::unique_ptr<Device> open_terminal_screen(PlotGlyphs, std::optional<GraphicsMode>) {
  throw std::runtime_error("this build has no terminal device");
}

DeviceWrapper keep_pictures(const std::string&, std::string_view) {
  throw std::runtime_error("--pictures is not available: this build has no terminal device and writes no PNG files");
}

void restore_held_terminal() {}

#endif

}  // namespace console
