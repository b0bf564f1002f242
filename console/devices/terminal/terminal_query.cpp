#include "terminal_query.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <vector>

namespace console {
namespace {

constexpr char escape = '\x1b';
// No reply is this long; a longer sequence is junk and is dropped.
constexpr std::size_t longest_reply = 512;

std::vector<int> numbers(std::string_view text) {
  std::vector<int> values;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(';', at), text.size());
    // An empty field is the default, 0, as in "ESC [ ? 62 ; c".
    int value = 0;
    if (end > at) {
      const auto [ptr, error] = std::from_chars(text.data() + at, text.data() + end, value);
      if (error != std::errc() || ptr != text.data() + end) return {};
    }
    values.push_back(value);
    at = end + 1;
  }
  return values;
}

// Where the escape sequence that starts at sequence[0] ends (one past its
// last byte), or 0 while it is unfinished.
std::size_t sequence_end(std::string_view sequence) {
  if (sequence.size() < 2) return 0;
  if (sequence[1] == '[') {  // CSI: parameters, then a final byte 0x40 to 0x7E
    for (std::size_t at = 2; at < sequence.size(); ++at) {
      const auto byte = static_cast<unsigned char>(sequence[at]);
      if (byte >= 0x40 && byte <= 0x7E) return at + 1;
      if (byte < 0x20) return at + 1;  // broken off: end it here
    }
    return 0;
  }
  if (sequence[1] == '_' || sequence[1] == 'P' || sequence[1] == ']' || sequence[1] == '^' || sequence[1] == 'X') {  // strings end with ST (or BEL)
    for (std::size_t at = 2; at < sequence.size(); ++at) {
      if (sequence[at] == '\a') return at + 1;
      if (sequence[at] == escape && at + 1 < sequence.size() && sequence[at + 1] == '\\') return at + 2;
    }
    return 0;
  }
  return 2;  // ESC and one byte: a key typed with Alt, or Escape then a key
}

}  // namespace

void take_reply(TerminalAnswers& answers, std::string_view sequence) {
  if (sequence.size() >= 3 && sequence[1] == '_' && sequence[2] == 'G') {
    // "ESC _ G i=31 ; OK ESC \": anything but OK (an error) is a no.
    const std::size_t semicolon = sequence.find(';');
    if (semicolon != std::string_view::npos && sequence.substr(semicolon + 1, 2) == "OK") answers.kitty = true;
    return;
  }
  if (sequence.size() >= 3 && sequence[1] == '[') {
    const char final_byte = sequence.back();
    std::string_view body = sequence.substr(2, sequence.size() - 3);
    if (final_byte == 'c' && !body.empty() && body.front() == '?') {
      const std::vector<int> values = numbers(body.substr(1));
      if (values.empty()) return;  // malformed: not taken as the end of the answers
      answers.attributes = true;
      for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] == 4) answers.sixel = true;
      return;
    }
    if (final_byte == 't') {
      const std::vector<int> values = numbers(body);
      if (values.size() != 3 || values[1] <= 0 || values[2] <= 0) return;
      if (values[0] == 6) answers.cell = CellSize{values[2], values[1]};
      if (values[0] == 4) answers.window = PixelSize{values[2], values[1]};
      return;
    }
    // Any other CSI sequence is a key (an arrow, a function key) typed meanwhile.
    if (final_byte >= 0x40 && final_byte <= 0x7E && body.find_first_of("?>$") == std::string_view::npos)
      answers.typed.append(sequence);
    return;
  }
  if (sequence.size() == 2) answers.typed.append(sequence);
  // Other strings (DCS, OSC) are replies to queries the suite never sent: dropped.
}

void AnswerReader::feed(std::string_view bytes) {
  for (const char byte : bytes) {
    if (skipping_) {
      if (byte == '\a' || (byte == '\\' && previous_ == escape)) skipping_ = false;
      previous_ = byte;
      continue;
    }
    if (pending_.empty()) {
      if (byte == escape)
        pending_ += byte;
      else
        answers_.typed += byte;
      continue;
    }
    pending_ += byte;
    const std::size_t end = sequence_end(pending_);
    if (end == 0) {
      if (pending_.size() > longest_reply) {
        pending_.clear();
        skipping_ = true;
        previous_ = byte;
      }
      continue;
    }
    take_reply(answers_, std::string_view(pending_).substr(0, end));
    const std::string rest = pending_.substr(end);
    pending_.clear();
    if (!rest.empty()) feed(rest);
  }
}

TerminalAnswers AnswerReader::finish() {
  // A lone Escape at the very end is a key; any longer unfinished sequence is
  // a reply cut off by the time limit, whose rest is still to come.
  if (pending_.size() == 1) answers_.typed += pending_;
  if (pending_.size() > 1) answers_.unfinished = pending_;
  pending_.clear();
  return answers_;
}

TerminalAnswers ask_terminal(int input_fd, int output_fd, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  termios saved{};
  const bool on_terminal = isatty(input_fd) && tcgetattr(input_fd, &saved) == 0;
  if (on_terminal) {
    // Replies must neither show on the screen nor wait for a line end.
    termios quiet = saved;
    quiet.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON));
    quiet.c_cc[VMIN] = 0;
    quiet.c_cc[VTIME] = 0;
    tcsetattr(input_fd, TCSANOW, &quiet);
  }
  AnswerReader reader;
  std::size_t sent = 0;
  while (sent < terminal_queries.size()) {
    const ssize_t written = write(output_fd, terminal_queries.data() + sent, terminal_queries.size() - sent);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    sent += static_cast<std::size_t>(written);
  }
  while (sent == terminal_queries.size() && !reader.complete()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd input{input_fd, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(left.count()) + 1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[512];
    const ssize_t got = read(input_fd, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) break;
    reader.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  }
  if (on_terminal) tcsetattr(input_fd, TCSANOW, &saved);
  return reader.finish();
}

GraphicsMode choose_graphics(const TerminalAnswers& answers, PlotGlyphs cell_glyphs) {
  if (answers.kitty) return GraphicsMode::kitty;
  if (answers.sixel) return GraphicsMode::sixel;
  return cell_glyphs == PlotGlyphs::braille ? GraphicsMode::braille : GraphicsMode::ascii;
}

std::optional<CellSize> learned_cell_size(PixelSize driver_window, int columns, int rows,
                                          const TerminalAnswers& answers) {
  if (columns <= 0 || rows <= 0) return std::nullopt;
  if (driver_window.width >= columns && driver_window.height >= rows)
    return CellSize{driver_window.width / columns, driver_window.height / rows};
  if (answers.cell) return answers.cell;
  if (answers.window && answers.window->width >= columns && answers.window->height >= rows)
    return CellSize{answers.window->width / columns, answers.window->height / rows};
  return std::nullopt;
}

}  // namespace console
