#pragma once
// Escape sequences that reach the terminal device undecoded (terminals
// differ in what they send for Home, End and the rest): the ones it knows
// become key texts or the device's own keys, every other complete sequence
// is dropped, so that it is never typed into a reply or taken as a key.
// The terminal's own reports (answers to the start-up questions that came
// late, strings such as APC, DCS and OSC up to their ST) are consumed whole
// in the same way, at any time in the run.

#include <cstddef>
#include <string>
#include <string_view>

namespace console::terminal {

// Keys the device keeps for itself (history browsing) besides the key texts
// that go to the program.
// KeyKind::report: a report of the terminal, never a key; its bytes are
// handed on so that an answer that came late can still be used.
enum class KeyKind { text, shift_up, shift_down, wheel_up, wheel_down, report, dropped, incomplete };

struct DecodedKey {
  KeyKind kind = KeyKind::dropped;
  std::string text;       // for KeyKind::text, and the whole sequence for KeyKind::report
  std::size_t used = 0;   // bytes of the input taken
};

// Decodes the sequence at the start of `bytes`, which begins with ESC.
// KeyKind::incomplete: more bytes may follow; at the end of the input a
// lone ESC is the Escape key.
DecodedKey decode_escape_sequence(std::string_view bytes, bool more_may_follow);

// Whether the bytes so far, which begin with ESC, are already known to be a
// sequence longer than a key typed with Alt: the rest of a report may then
// take a slow link's time to arrive.
bool is_sequence_under_way(std::string_view bytes);

// No report is this long: a string that runs on is dropped at this length.
inline constexpr std::size_t longest_report = 4096;

}  // namespace console::terminal
