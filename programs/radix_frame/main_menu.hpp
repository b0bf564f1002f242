#pragma once
// The main menu of the FFT programs: a title, numbered entries and one key.

#include <initializer_list>
#include <string_view>

#include "console.hpp"

namespace radix {

// Clears the screen, shows "MAIN MENU" and the entries, each after five
// spaces and followed by a blank line, then "MAKE SELECTION :" with the
// cursor behind it, and returns the value of the key pressed (0 for a key
// that is not a digit).
int main_menu(console::Console& con, std::initializer_list<std::string_view> entries);

}  // namespace radix
