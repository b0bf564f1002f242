/*
 * Writes scrolled-off rows and whole screens to a buffered file and remembers the first failure
 * instead of throwing. Writing carries on after a failure, and close() gives the verdict for the
 * whole session. Once closed, the file pointer is null and further writes do nothing.
 */
#include "session_log.hpp"

#include <cerrno>
#include <cstring>

#include "grid_text.hpp"

namespace console {

std::unique_ptr<SessionLog> SessionLog::open(const std::string& path, PlotGlyphs glyphs, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    error = "cannot open the log file '" + path + "': " + std::strerror(errno);
    return nullptr;
  }
  // A listing of half a million rows is written in large pieces.
  std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
  return std::unique_ptr<SessionLog>(new SessionLog(file, path, glyphs));
}

SessionLog::~SessionLog() { close(); }

void SessionLog::write_row(std::string_view row) {
  if (file_ == nullptr) return;
  std::size_t length = row.size();
  while (length > 0 && row[length - 1] == ' ') --length;
  // The buffer may hide a full disk here; such an error can surface at a later write, flush or
  // close.
  if (std::fwrite(row.data(), 1, length, file_) != length || std::fputc('\n', file_) == EOF) note_failure();
}

void SessionLog::note_failure() {
  // errno is saved first because building the message may change it.
  const int error = errno;
  if (failure_.empty())
    failure_ = "cannot write the log file '" + path_ + "': " + (error != 0 ? std::strerror(error) : "an I/O error");
}

void SessionLog::write_screen(const ScreenState& picture) {
  if (file_ == nullptr || picture.text == nullptr) return;
  const std::string text = grid_text(render(picture, glyphs_));
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) note_failure();
}

bool SessionLog::close() {
  if (file_ == nullptr) return failure_.empty();
  // The stream's error flag also catches a failure from an earlier write.
  if (std::fflush(file_) != 0 || std::ferror(file_) != 0) note_failure();
  if (std::fclose(file_) != 0) note_failure();
  // A second close(), such as the destructor's after an explicit call, then just repeats the
  // result.
  file_ = nullptr;
  return failure_.empty();
}

}  // namespace console
