#pragma once
// Escape sequences that reach the terminal device undecoded (terminals
// differ in what they send for Home, End and the rest): the ones it knows
// become key texts or the device's own keys, every other complete sequence
// is dropped, so that it is never typed into a reply or taken as a key.

#include <cstddef>
#include <string>
#include <string_view>

namespace console::terminal {

// Keys the device keeps for itself (history browsing) besides the key texts
// that go to the program.
enum class KeyKind { text, shift_up, shift_down, wheel_up, wheel_down, dropped, incomplete };

struct DecodedKey {
  KeyKind kind = KeyKind::dropped;
  std::string text;       // for KeyKind::text
  std::size_t used = 0;   // bytes of the input taken
};

// Decodes the sequence at the start of `bytes`, which begins with ESC.
// KeyKind::incomplete: more bytes may follow; at the end of the input a
// lone ESC is the Escape key.
DecodedKey decode_escape_sequence(std::string_view bytes, bool more_may_follow);

}  // namespace console::terminal
