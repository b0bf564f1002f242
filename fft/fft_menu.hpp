#pragma once
// The main menu screen that all FFT programs share: the title, the
// numbered entries, and one key read without echo.

#include <span>
#include <string_view>

#include "console.hpp"

namespace fft {

// Clears the screen, shows the entries under "MAIN MENU" and returns the
// value of the key pressed (0 for a key that is not a digit).
int fft_main_menu(console::Console& con, std::span<const std::string_view> entries);

}  // namespace fft
