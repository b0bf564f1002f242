#pragma once
// --pictures DIR: every screen the user is asked to look at (each wait for
// input, and the end) as DIR/<program>-NNNN.png, numbered from 0001 in
// order, drawn by the same rendering as the terminal's pictures. It works
// on every device, so a whole run fed from a pipe leaves its pictures.

#include <memory>
#include <string>

#include "device.hpp"

namespace console {

class PictureFiles {
 public:
  // Makes the directory when it is missing and checks that a file can be
  // written in it; throws std::runtime_error saying why not.
  PictureFiles(std::string directory, std::string program);

  // Writes the next file; throws OutputFailed when it cannot.
  void write(const ScreenState& picture);
  // The path the next file will have.
  std::string next_path() const;

 private:
  std::string directory_;
  std::string program_;
  int count_ = 0;
};

// A device that shows through another and keeps the pictures.
class PictureFileDevice final : public Device {
 public:
  PictureFileDevice(std::unique_ptr<Device> shown, PictureFiles files)
      : shown_(std::move(shown)), files_(std::move(files)) {}

  std::string wait_key() override { return shown_->wait_key(); }
  std::optional<std::string> poll_key() override { return shown_->poll_key(); }
  void show(const ScreenState& picture, ShowReason reason) override;
  TimeOfDay time_of_day() override { return shown_->time_of_day(); }
  void close() override { shown_->close(); }

 private:
  std::unique_ptr<Device> shown_;
  PictureFiles files_;
};

}  // namespace console
