#pragma once
// Random key scripts for driving a program: menu keys, letters, Enter,
// Backspace, cursor and function keys, stray bytes, and replies, among them
// numbers at the edges of single precision, malformed numbers, long lines
// and every size from -1 to 25.

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Says whether a program would take this typed number as a size too large
// for a quick run; such a reply is never typed.
using SizeRefused = bool (*)(float value);

// Refuses nothing.
bool no_size_refused(float value);

// A seeded script of key texts, as Console::wait_key returns them.
std::vector<std::string> random_key_script(std::mt19937& random, SizeRefused refused);

// The script as a list of C++ string literals, one a key, for a failure
// message: pressed in turn on a script device, it replays the run.
std::string quoted(const std::vector<std::string>& keys);

}  // namespace fuzz
