/*
 * Keeps a numbered PNG of the screens a run stops at. The constructor makes the directory and
 * tries a file in it, so an unusable one is reported before a picture is due. After that, show()
 * passes each screen to the wrapped device and hands waits and the end to write().
 */
#include "picture_files.hpp"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "png_file.hpp"
#include "screen_image.hpp"
#include "program_end.hpp"

namespace console {

PictureFiles::PictureFiles(std::string directory, std::string program)
    : directory_(std::move(directory)), program_(std::move(program)) {
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) throw std::runtime_error("cannot make the directory " + directory_ + ": " + error.message());
  if (!std::filesystem::is_directory(directory_, error))
    throw std::runtime_error(directory_ + " is not a directory");
  // Permissions alone do not tell (a read-only disk, root's rights): try a file.
  const std::string probe = directory_ + "/." + program_ + "-" + std::to_string(getpid()) + ".probe";
  // The process id in the name keeps runs sharing a directory off each other's probe.
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (file == nullptr)
    throw std::runtime_error("cannot write in " + directory_ + ": " + std::error_code(errno, std::generic_category()).message());
  std::fclose(file);
  std::remove(probe.c_str());
}

std::string PictureFiles::next_path() const {
  char number[16];
  // A count_ of 0 gives 0001; past 9999 the number simply grows wider.
  std::snprintf(number, sizeof number, "%04d", count_ + 1);
  return directory_ + "/" + program_ + "-" + number + ".png";
}

void PictureFiles::write(const ScreenState& picture) {
  try {
    write_png(next_path(), render_screen_image(picture));
  } catch (const std::runtime_error& error) {
    throw OutputFailed{error.what()};
  }
  // Reached only after a successful write, so a failed one leaves its number unused.
  ++count_;
}

void PictureFileDevice::show(const ScreenState& picture, ShowReason reason) {
  // Shown first: the screen is passed on even when writing its picture then throws.
  shown_->show(picture, reason);
  if (is_wait(reason) || reason == ShowReason::ended) files_.write(picture);
}

}  // namespace console
