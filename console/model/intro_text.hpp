#pragma once
// A program's stored intro text, read line by line in order over the whole
// run. The programs never rewind it, but one showing of the text must not
// run off the end: a showing that finds fewer unread lines than it needs
// starts again from the first stored line.

#include <span>
#include <string>
#include <string_view>

namespace console {

class IntroText {
 public:
  void set_lines(std::span<const std::string_view> lines) {
    lines_ = lines;
    next_ = 0;
  }
  void start_showing(int line_count) {
    if (static_cast<std::size_t>(line_count) > lines_.size() - next_) next_ = 0;
  }
  std::string read_line() {
    if (lines_.empty()) return {};
    if (next_ >= lines_.size()) next_ = 0;
    return std::string(lines_[next_++]);
  }

 private:
  std::span<const std::string_view> lines_;
  std::size_t next_ = 0;
};

}  // namespace console
