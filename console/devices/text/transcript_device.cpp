#include "transcript_device.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "grid_text.hpp"
#include "keys.hpp"
#include "local_clock.hpp"
#include "pending_signal.hpp"
#include "program_end.hpp"

namespace console {

TranscriptDevice::TranscriptDevice(int input_fd, std::FILE* output, PlotGlyphs glyphs)
    : input_fd_(input_fd), glyphs_(glyphs), output_(output) {}

int TranscriptDevice::read_byte(bool block) {
  if (buffer_at_ < buffer_.size()) return static_cast<unsigned char>(buffer_[buffer_at_++]);
  if (!block) {
    pollfd ready{input_fd_, POLLIN, 0};
    if (::poll(&ready, 1, 0) <= 0) return -2;
  }
  char chunk[4096];
  while (true) {
    const ssize_t got = ::read(input_fd_, chunk, sizeof chunk);
    const int error = errno;
    if (got > 0) {
      buffer_.assign(chunk, static_cast<std::size_t>(got));
      buffer_at_ = 1;
      return static_cast<unsigned char>(buffer_[0]);
    }
    // A signal that comes with the end of the input is what ended it: Ctrl-C
    // on a pipeline ends the program that writes the keys as well.
    act_on_pending_signal();
    if (got == 0) return -1;
    if (error != EINTR) throw InputFailed{std::string("cannot read standard input: ") + std::strerror(error)};
  }
}

// Each byte is read as the terminal reads a typed character, except that a
// carriage return and line feed together are one Enter.
std::optional<std::string> TranscriptDevice::key_from_byte(int byte) {
  const bool was_carriage_return = after_carriage_return_;
  after_carriage_return_ = byte == '\r';
  if (byte == '\n' && was_carriage_return) return std::nullopt;
  return keys::for_character(static_cast<char32_t>(byte));
}

std::string TranscriptDevice::wait_key() {
  while (true) {
    const int byte = read_byte(true);
    if (byte < 0) throw InputExhausted{"input ended while the program was waiting for it"};
    if (std::optional<std::string> key = key_from_byte(byte)) return *key;
  }
}

std::optional<std::string> TranscriptDevice::poll_key() {
  while (true) {
    const int byte = read_byte(false);
    if (byte < 0) return std::nullopt;
    if (std::optional<std::string> key = key_from_byte(byte)) return key;
  }
}

void TranscriptDevice::show(const ScreenState& picture, ShowReason reason) {
  if (!is_wait(reason) && reason != ShowReason::ended) return;
  const std::string text = grid_text(render(picture, glyphs_));
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), output_) == text.size() &&
                       std::fputs("\f\n", output_) >= 0 && std::fflush(output_) == 0;
  if (!written) {
    const int error = errno;
    // A write cut short by a signal: the signal ends the program.
    act_on_pending_signal();
    throw OutputFailed{std::string("cannot write standard output: ") + std::strerror(error)};
  }
}

TimeOfDay TranscriptDevice::time_of_day() { return local_time_of_day(); }

}  // namespace console
