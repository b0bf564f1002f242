#include "terminal_restore.hpp"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace console {
namespace {

// A restore may cut into the middle of something being written: an escape
// sequence, or a picture's data inside a control string. CAN cancels a
// sequence in progress and ST ends a control string; where nothing was in
// progress both are ignored. Without them the first bytes of the restore
// could be swallowed as part of the interrupted sequence.
constexpr char end_of_cut_off_sequence[] = "\x18\x1b\\";
constexpr std::size_t prefix_length = sizeof end_of_cut_off_sequence - 1;
constexpr std::size_t longest_restore = prefix_length + terminal_undo_count * longest_terminal_undo;

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads these");
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler reads these");

// Two buffers per thing: a new sequence is written into the one not in use
// and then made current, so that a handler sees either the old bytes or the
// new ones, never a mixture.
struct UndoSlot {
  char bytes[2][longest_terminal_undo];
  std::atomic<int> length[2];
  std::atomic<int> current;
};

UndoSlot slots[terminal_undo_count];
std::atomic<bool> held{false};
std::atomic<int> held_input{-1};
std::atomic<int> held_output{-1};
termios original_attributes{};

std::size_t compose(char* out) {
  std::memcpy(out, end_of_cut_off_sequence, prefix_length);
  std::size_t length = prefix_length;
  for (UndoSlot& slot : slots) {
    const int current = slot.current.load(std::memory_order_acquire);
    const int count = slot.length[current].load(std::memory_order_acquire);
    std::memcpy(out + length, slot.bytes[current], static_cast<std::size_t>(count));
    length += static_cast<std::size_t>(count);
  }
  return length;
}

void write_all(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, bytes, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

UndoSlot& slot_for(TerminalUndo what) { return slots[static_cast<int>(what)]; }

}  // namespace

void hold_terminal(int input_fd, int output_fd, const termios& original) {
  held.store(false, std::memory_order_release);
  original_attributes = original;
  held_input.store(input_fd, std::memory_order_relaxed);
  held_output.store(output_fd, std::memory_order_relaxed);
  held.store(true, std::memory_order_release);
}

bool set_terminal_undo(TerminalUndo what, std::string_view bytes) {
  if (bytes.size() > longest_terminal_undo) return false;
  UndoSlot& slot = slot_for(what);
  const int spare = 1 - slot.current.load(std::memory_order_relaxed);
  if (!bytes.empty()) std::memcpy(slot.bytes[spare], bytes.data(), bytes.size());
  slot.length[spare].store(static_cast<int>(bytes.size()), std::memory_order_release);
  slot.current.store(spare, std::memory_order_release);
  return true;
}

void clear_terminal_undo(TerminalUndo what) { set_terminal_undo(what, {}); }

void restore_terminal() {
  if (!held.load(std::memory_order_acquire)) return;
  char bytes[longest_restore];
  const std::size_t length = compose(bytes);
  write_all(held_output.load(std::memory_order_relaxed), bytes, length);
  ::tcsetattr(held_input.load(std::memory_order_relaxed), TCSANOW, &original_attributes);
}

void release_terminal() {
  held.store(false, std::memory_order_release);
  for (int what = 0; what < terminal_undo_count; ++what) clear_terminal_undo(static_cast<TerminalUndo>(what));
}

std::string terminal_restore_bytes() {
  if (!held.load(std::memory_order_acquire)) return {};
  std::string bytes(longest_restore, '\0');
  bytes.resize(compose(bytes.data()));
  return bytes;
}

std::string without_padding(std::string_view terminfo_string) {
  std::string out;
  std::size_t at = 0;
  while (at < terminfo_string.size()) {
    if (terminfo_string.compare(at, 2, "$<") == 0) {
      // "$<" delay digits, an optional decimal, then "*" and "/" in any order, ">".
      std::size_t end = at + 2;
      bool digits = false;
      while (end < terminfo_string.size() && (std::isdigit(static_cast<unsigned char>(terminfo_string[end])) ||
                                              terminfo_string[end] == '.')) {
        digits = digits || terminfo_string[end] != '.';
        ++end;
      }
      while (end < terminfo_string.size() && (terminfo_string[end] == '*' || terminfo_string[end] == '/')) ++end;
      if (digits && end < terminfo_string.size() && terminfo_string[end] == '>') {
        at = end + 1;
        continue;
      }
    }
    out += terminfo_string[at++];
  }
  return out;
}

}  // namespace console
