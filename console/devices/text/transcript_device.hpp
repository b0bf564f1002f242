#pragma once
// The device used when standard input or output is not a terminal: one
// input byte is one key (a line end is Enter), and the screen is written to
// the output as text at every wait for input and once at the end.

#include <cstdio>
#include <string>

#include "cell_rendering.hpp"
#include "device.hpp"

namespace console {

class TranscriptDevice final : public Device {
 public:
  explicit TranscriptDevice(int input_fd = 0, std::FILE* output = stdout, PlotGlyphs glyphs = PlotGlyphs::braille);

  std::string wait_key() override;
  std::optional<std::string> poll_key() override;
  void show(const ScreenState& picture, ShowReason reason) override;
  TimeOfDay time_of_day() override;

 private:
  // The next input byte, or -1 at the end of the input.
  int read_byte(bool block);
  std::optional<std::string> key_from_byte(int byte);

  int input_fd_;
  PlotGlyphs glyphs_;
  std::FILE* output_;
  std::string buffer_;
  std::size_t buffer_at_ = 0;
  bool after_carriage_return_ = false;
};

}  // namespace console
