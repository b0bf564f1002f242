#include "key_decoding.hpp"

#include "keys.hpp"

namespace console::terminal {
namespace {

DecodedKey text_key(const std::string& text, std::size_t used) { return {KeyKind::text, text, used}; }
DecodedKey kind_key(KeyKind kind, std::size_t used) { return {kind, {}, used}; }

// "ESC [ n ~" with n the number before the tilde.
DecodedKey tilde_key(int number, std::size_t used) {
  switch (number) {
    case 1: case 7: return text_key(keys::home, used);
    case 2: return text_key(keys::insert, used);
    case 3: return text_key(keys::del, used);
    case 4: case 8: return text_key(keys::end, used);
    case 5: return text_key(keys::page_up, used);
    case 6: return text_key(keys::page_down, used);
    case 11: case 12: case 13: case 14: case 15: return text_key(keys::function(number - 10), used);
    case 17: case 18: case 19: case 20: case 21: return text_key(keys::function(number - 11), used);
    default: return kind_key(KeyKind::dropped, used);
  }
}

DecodedKey letter_key(char letter, std::size_t used) {
  switch (letter) {
    case 'A': return text_key(keys::up, used);
    case 'B': return text_key(keys::down, used);
    case 'C': return text_key(keys::right, used);
    case 'D': return text_key(keys::left, used);
    case 'H': return text_key(keys::home, used);
    case 'F': return text_key(keys::end, used);
    case 'P': return text_key(keys::function(1), used);
    case 'Q': return text_key(keys::function(2), used);
    case 'R': return text_key(keys::function(3), used);
    case 'S': return text_key(keys::function(4), used);
    case 'Z': return text_key(keys::shift_tab, used);
    default: return kind_key(KeyKind::dropped, used);
  }
}

// A mouse report: only the wheel means anything here.
DecodedKey mouse_key(int button, std::size_t used) {
  if ((button & 0xC3) == 64) return kind_key(KeyKind::wheel_up, used);
  if ((button & 0xC3) == 65) return kind_key(KeyKind::wheel_down, used);
  return kind_key(KeyKind::dropped, used);
}

// The introducers of the control strings: DCS, SOS, OSC, PM and APC.
bool is_string_introducer(char byte) { return byte == 'P' || byte == 'X' || byte == ']' || byte == '^' || byte == '_'; }

// Whether a string's first byte can begin a terminal's report of that kind:
// kitty graphics answers (APC G), status and version reports (DCS digit, >,
// !, $, +, =), colour and title reports (OSC digit, l, L). Anything else
// after the introducer was a key typed with Alt, and a key of its own after.
bool can_begin_report(char introducer, char first) {
  const bool digit = first >= '0' && first <= '9';
  switch (introducer) {
    case '_': return first == 'G';
    case 'P': return digit || first == '>' || first == '!' || first == '$' || first == '+' || first == '=';
    case ']': return digit || first == 'l' || first == 'L';
    default: return true;  // SOS and PM: no key makes them
  }
}

// A control string: ESC, the introducer, its bytes, then ST (ESC \) or BEL.
DecodedKey control_string(std::string_view bytes, bool more_may_follow) {
  const char introducer = bytes[1];
  if (bytes.size() < 3) {
    if (more_may_follow) return {KeyKind::incomplete, {}, 0};
    return kind_key(KeyKind::dropped, 2);  // Alt with a key
  }
  if (!can_begin_report(introducer, bytes[2])) return kind_key(KeyKind::dropped, 2);
  for (std::size_t at = 2; at < bytes.size(); ++at) {
    if (bytes[at] == '\a') return {KeyKind::report, std::string(bytes.substr(0, at + 1)), at + 1};
    if (bytes[at] != '\x1b') continue;
    if (at + 1 == bytes.size()) break;  // ST may be arriving
    if (bytes[at + 1] == '\\') return {KeyKind::report, std::string(bytes.substr(0, at + 2)), at + 2};
    return kind_key(KeyKind::dropped, at);  // cut off by a new sequence, which is read next
  }
  if (bytes.size() >= longest_report || !more_may_follow) return kind_key(KeyKind::dropped, bytes.size());
  return {KeyKind::incomplete, {}, 0};
}

// CSI sequences that only a terminal sends, never a key: device attributes
// (CSI ? ... c, CSI > ... c, CSI = ... c), window and cell reports
// (CSI ... t), mode reports (CSI ? ... $ y), the keyboard protocol's
// (CSI ? n u), the status report (CSI n), and a cursor position report
// (CSI r ; c R) on any row but the first, where it is F3 with a modifier.
bool is_csi_report(std::string_view parameters, std::string_view intermediates, char final) {
  const bool private_parameters = !parameters.empty() && (parameters.front() == '?' || parameters.front() == '>' ||
                                                          parameters.front() == '=');
  if (final == 'c' || final == 't' || final == 'n') return true;
  if (final == 'y' && intermediates == "$") return true;
  if (final == 'u' && private_parameters) return true;
  if (final == 'R' && intermediates.empty() && !private_parameters) {
    const std::size_t semicolon = parameters.find(';');
    return semicolon != std::string_view::npos && parameters.substr(0, semicolon) != "1";
  }
  return false;
}

}  // namespace

bool is_sequence_under_way(std::string_view bytes) {
  if (bytes.size() < 3) return false;
  if (bytes[1] == '[') return true;
  return is_string_introducer(bytes[1]) && can_begin_report(bytes[1], bytes[2]);
}

DecodedKey decode_escape_sequence(std::string_view bytes, bool more_may_follow) {
  const DecodedKey incomplete{KeyKind::incomplete, {}, 0};
  if (bytes.size() < 2) return more_may_follow ? incomplete : text_key(keys::escape, 1);
  const char introducer = bytes[1];
  if (introducer == 'O') {  // SS3: ESC O letter
    if (bytes.size() < 3) return more_may_follow ? incomplete : kind_key(KeyKind::dropped, 2);
    return letter_key(bytes[2], 3);
  }
  if (introducer == '\x1b') return text_key(keys::escape, 1);  // Escape twice: the first is a key
  if (is_string_introducer(introducer)) return control_string(bytes, more_may_follow);
  // Alt with a key: not a key of the suite, and its character must not be typed.
  if (introducer != '[') return kind_key(KeyKind::dropped, 2);
  // CSI: ESC [ parameters intermediates final, or the old mouse report ESC [ M b x y.
  if (bytes.size() >= 3 && bytes[2] == 'M') {
    if (bytes.size() < 6) return more_may_follow ? incomplete : kind_key(KeyKind::dropped, bytes.size());
    return mouse_key(static_cast<unsigned char>(bytes[3]) - 32, 6);
  }
  std::size_t at = 2;
  while (at < bytes.size() && bytes[at] >= 0x30 && bytes[at] <= 0x3F) ++at;  // parameters
  const std::size_t intermediates_at = at;
  while (at < bytes.size() && bytes[at] >= 0x20 && bytes[at] <= 0x2F) ++at;  // intermediates
  if (at >= bytes.size()) return more_may_follow ? incomplete : kind_key(KeyKind::dropped, bytes.size());
  const char final = bytes[at];
  const std::size_t used = at + 1;
  if (final < 0x40 || final > 0x7E) return kind_key(KeyKind::dropped, at);  // broken off: drop what came
  const std::string_view parameters = bytes.substr(2, intermediates_at - 2);
  if (is_csi_report(parameters, bytes.substr(intermediates_at, at - intermediates_at), final))
    return {KeyKind::report, std::string(bytes.substr(0, used)), used};
  if (intermediates_at != at) return kind_key(KeyKind::dropped, used);
  if (!parameters.empty() && parameters.front() == '<') {  // SGR mouse report: <b;x;y M or m
    if (final != 'M') return kind_key(KeyKind::dropped, used);
    int button = 0;
    for (std::size_t i = 1; i < parameters.size() && parameters[i] != ';'; ++i) {
      if (parameters[i] < '0' || parameters[i] > '9') return kind_key(KeyKind::dropped, used);
      button = button * 10 + (parameters[i] - '0');
    }
    return mouse_key(button, used);
  }
  // The first number and the modifier after ';' (2 = Shift).
  int first = 0;
  int modifier = 1;
  bool in_modifier = false;
  for (char c : parameters) {
    if (c == ';') {
      if (in_modifier) return kind_key(KeyKind::dropped, used);
      in_modifier = true;
      modifier = 0;
    } else if (c >= '0' && c <= '9') {
      (in_modifier ? modifier : first) = (in_modifier ? modifier : first) * 10 + (c - '0');
    } else {
      return kind_key(KeyKind::dropped, used);
    }
  }
  if (modifier == 2 && (final == 'A' || final == 'B'))
    return kind_key(final == 'A' ? KeyKind::shift_up : KeyKind::shift_down, used);
  DecodedKey key = final == '~' ? tilde_key(first, used)
                   : first > 1   ? kind_key(KeyKind::dropped, used)
                                 : letter_key(final, used);
  // Ctrl, Alt or Shift with a key the device knows: a key without a scan
  // code in the suite, as when curses itself reads it.
  if (modifier != 1 && key.kind == KeyKind::text) key.text = keys::unidentified;
  return key;
}

}  // namespace console::terminal
