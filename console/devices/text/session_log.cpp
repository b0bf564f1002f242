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
  return std::unique_ptr<SessionLog>(new SessionLog(file, glyphs));
}

SessionLog::~SessionLog() { close(); }

void SessionLog::write_row(std::string_view row) {
  if (file_ == nullptr) return;
  std::size_t length = row.size();
  while (length > 0 && row[length - 1] == ' ') --length;
  std::fwrite(row.data(), 1, length, file_);
  std::fputc('\n', file_);
}

void SessionLog::write_screen(const Picture& picture) {
  if (file_ == nullptr || picture.text == nullptr) return;
  const std::string text = grid_text(render(picture, glyphs_));
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

bool SessionLog::close() {
  if (file_ == nullptr) return true;
  const bool failed = std::ferror(file_) != 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return !failed && closed;
}

}  // namespace console
