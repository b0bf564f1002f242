#pragma once
// The main menu of the FFT programs: the programs' shared main menu in the
// FFT programs' layout.

#include <initializer_list>

#include "console.hpp"
#include "main_menu.hpp"

namespace radix {

// The title after thirty spaces and two blank lines, each entry after five
// spaces, then "MAKE SELECTION :".
inline constexpr dft::MenuLayout menu_layout{0, 30, 2, 5, 0, "MAKE SELECTION :"};

[[noreturn]] inline void run_main_menu(console::Console& con, std::initializer_list<dft::MenuEntry> entries) {
  dft::run_main_menu(con, menu_layout, entries);
}

}  // namespace radix
