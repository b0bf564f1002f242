// The terminal device's keys: what curses reads, and the escape sequences
// it does not know, decoded to key texts or dropped.

#include "terminal_device.hpp"

#include <curses.h>
#include <poll.h>

#include <string>
#include <string_view>

#include "keys.hpp"
#include "terminal_picture.hpp"

namespace console {

namespace {

std::string decode_function_key(wint_t code) {
  switch (code) {
    case KEY_UP: return keys::up;
    case KEY_DOWN: return keys::down;
    case KEY_LEFT: return keys::left;
    case KEY_RIGHT: return keys::right;
    case KEY_HOME: return keys::home;
    case KEY_END: return keys::end;
    case KEY_PPAGE: return keys::page_up;
    case KEY_NPAGE: return keys::page_down;
    case KEY_IC: return keys::insert;
    case KEY_DC: return keys::del;
    case KEY_ENTER: return keys::enter;
    case KEY_BACKSPACE: return keys::backspace;
    case KEY_F(11): return keys::scan_code(133);
    case KEY_F(12): return keys::scan_code(134);
    case KEY_BTAB: return keys::shift_tab;
    default: break;
  }
  for (int number = 1; number <= 10; ++number)
    if (code == static_cast<wint_t>(KEY_F(number))) return keys::function(number);
  return keys::unidentified;
}

// The history browser's own keys, which ncurses knows by name only.
terminal::KeyKind kind_of_named_key(wint_t code) {
  if (code == KEY_SR) return terminal::KeyKind::shift_up;
  if (code == KEY_SF) return terminal::KeyKind::shift_down;
  const char* name = keyname(static_cast<int>(code));
  if (name != nullptr && std::string_view(name) == "kUP") return terminal::KeyKind::shift_up;
  if (name != nullptr && std::string_view(name) == "kDN") return terminal::KeyKind::shift_down;
  return terminal::KeyKind::text;
}

}  // namespace

// The next key, decoded; nothing when no key is waiting. Escape sequences
// the device does not know are dropped here.
std::optional<TerminalDevice::RawKey> TerminalDevice::read_raw_key() {
  while (true) {
    wint_t ch = 0;
    const int kind = get_wch(&ch);
    if (kind == ERR) return std::nullopt;
    if (kind == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        clear();
        if (browser_.is_open()) {
          view_ = current_view();
          browser_.resize(browse_total(), browse_height());
        }
        if (pictures_) {
          redraw_picture_after_resize();
        } else if (have_picture_) {
          draw();
        }
        continue;
      }
      if (ch == KEY_MOUSE) {
        MEVENT event{};
        if (getmouse(&event) != OK) continue;
        if (event.bstate & BUTTON4_PRESSED) return RawKey{terminal::KeyKind::wheel_up, {}};
        if (event.bstate & BUTTON5_PRESSED) return RawKey{terminal::KeyKind::wheel_down, {}};
        continue;
      }
      const terminal::KeyKind named = kind_of_named_key(ch);
      if (named != terminal::KeyKind::text) return RawKey{named, {}};
      return RawKey{terminal::KeyKind::text, decode_function_key(ch)};
    }
    if (ch == 0x1b) {
      RawKey key = read_escape_sequence("\x1b");
      if (key.kind == terminal::KeyKind::dropped) continue;
      if (key.kind == terminal::KeyKind::report) {
        take_late_answer(key.text);
        continue;
      }
      return key;
    }
    return RawKey{terminal::KeyKind::text, keys::for_character(static_cast<char32_t>(ch))};
  }
}

// The bytes after an ESC that curses did not make a key of. A key's bytes
// follow at once, so a short wait for the next one tells a sequence from the
// Escape key; a terminal's report, once begun, may take a slow link's time
// for the rest, so the wait is longer then.
TerminalDevice::RawKey TerminalDevice::read_escape_sequence(std::string bytes) {
  while (true) {
    const terminal::DecodedKey decoded = terminal::decode_escape_sequence(bytes, true);
    if (decoded.kind != terminal::KeyKind::incomplete) {
      // Bytes after the sequence are keys of their own.
      for (std::size_t i = bytes.size(); i > decoded.used; --i)
        unget_wch(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i - 1])));
      return RawKey{decoded.kind, decoded.text};
    }
    const bool in_string = bytes.size() >= 2 && bytes[1] != '[' && bytes[1] != 'O';
    wint_t ch = 0;
    int kind = get_wch(&ch);
    if (kind == ERR) {
      const int wait_ms = terminal::is_sequence_under_way(bytes) ? 1000 : bytes.size() == 2 && bytes[1] != 'O' ? 200 : 50;
      pollfd input{STDIN_FILENO, POLLIN, 0};
      if (::poll(&input, 1, wait_ms) > 0) kind = get_wch(&ch);
    }
    // Inside a control string every character belongs to it, ESC of its ST
    // included; elsewhere a control character or a key ends the sequence.
    const bool ends = kind == ERR || kind == KEY_CODE_YES || (!in_string && (ch > 0x7e || ch < 0x20));
    if (ends) {
      // What ended the sequence is read next, as a key (or a resize) of its own.
      if (kind == OK) unget_wch(static_cast<wchar_t>(ch));
      if (kind == KEY_CODE_YES) ungetch(static_cast<int>(ch));
      const terminal::DecodedKey last = terminal::decode_escape_sequence(bytes, false);
      return RawKey{last.kind == terminal::KeyKind::incomplete ? terminal::KeyKind::dropped : last.kind, last.text};
    }
    bytes += ch < 0x80 ? static_cast<char>(ch) : '?';  // a character of a report's text: only its length matters
  }
}

}  // namespace console
