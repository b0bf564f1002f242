#pragma once
// The main menu of the programs: a title, numbered entries and one key.
// Key n runs entry n, and the menu is shown again when the entry is done;
// an entry without an action ends the program; any other key shows the menu
// again. The layout is each kind of program's own.

#include <functional>
#include <initializer_list>
#include <string_view>

#include "console.hpp"

namespace dft {

struct MenuLayout {
  int blank_lines_before_title;
  int title_indent;
  int blank_lines_after_title;
  int entry_indent;
  // Each entry is followed by one blank line; these come after the last.
  int blank_lines_after_entries;
  // After ten spaces, the cursor behind it.
  std::string_view selection_prompt;
};

struct MenuEntry {
  std::string_view text;
  std::function<void()> action;  // none: the entry ends the program
};

// Clears the screen and shows the menu before each key.
[[noreturn]] void run_main_menu(console::Console& con, const MenuLayout& layout,
                                std::initializer_list<MenuEntry> entries);

}  // namespace dft
