#pragma once
// The device the picker is shown on: the terminal, which this one leaves
// with nothing of the picker on it when it closes, however the picker ended
// (a choice, q, Ctrl-C): the program's screen, or the shell's prompt,
// follows on a clean terminal.

#include <memory>

#include "device.hpp"

namespace launcher {

class PickerScreen final : public console::Device {
 public:
  explicit PickerScreen(std::unique_ptr<console::Device> device) : device_(std::move(device)) {}
  ~PickerScreen() override { close(); }
  PickerScreen(const PickerScreen&) = delete;
  PickerScreen& operator=(const PickerScreen&) = delete;

  std::string wait_key() override { return device_->wait_key(); }
  std::optional<std::string> poll_key() override { return device_->poll_key(); }
  void show(const console::ScreenState& picture, console::ShowReason reason) override { device_->show(picture, reason); }
  console::TimeOfDay time_of_day() override { return device_->time_of_day(); }
  void close() override;

 private:
  std::unique_ptr<console::Device> device_;
  bool closed_ = false;
};

}  // namespace launcher
