#pragma once
// Key texts: one character, or the character 0 followed by the key's PC scan
// code for keys that have no character.

#include <string>

namespace console::keys {

inline const std::string enter = "\r";
inline const std::string backspace = "\b";
inline const std::string escape = "\x1b";
inline const std::string tab = "\t";

inline std::string scan_code(int code) { return std::string{'\0', static_cast<char>(code)}; }

inline const std::string up = scan_code(72);
inline const std::string down = scan_code(80);
inline const std::string left = scan_code(75);
inline const std::string right = scan_code(77);
inline const std::string home = scan_code(71);
inline const std::string end = scan_code(79);
inline const std::string page_up = scan_code(73);
inline const std::string page_down = scan_code(81);
inline const std::string insert = scan_code(82);
inline const std::string del = scan_code(83);
// F1 to F10 are 59 to 68.
inline std::string function(int number) { return scan_code(58 + number); }
inline const std::string shift_tab = scan_code(15);
// A key without a character that the suite has no scan code for (Ctrl with a
// cursor key, Shift with a function key): like every key without a
// character it matches no menu entry and prints nothing, but it is a key.
inline const std::string unidentified = scan_code(0);

// A character key outside ASCII (an accented letter, say). The suite's texts
// are ASCII, so such a key matches no menu entry and no answer and is not
// echoed, but it is still a key: a question that any key answers takes it.
inline const std::string other_character = "\x80";

// The key text of a typed character, or of a control character the suite
// reads as Enter or Backspace.
inline std::string for_character(char32_t ch) {
  if (ch == '\n' || ch == '\r') return enter;
  if (ch == 127 || ch == 8) return backspace;
  if (ch < 128) return std::string(1, static_cast<char>(ch));
  return other_character;
}

}  // namespace console::keys
