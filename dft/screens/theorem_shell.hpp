#pragma once
// The frame that the theorem programs and the time trials share: their main
// menu of two entries and the showing of an explanatory text on the plot
// surface.

#include <functional>
#include <optional>
#include <string_view>

#include "console.hpp"

namespace dft {

// The main menu in the theorem programs' layout, with this first entry
// (" 1 = THEOREM ILLUSTRATION") and " 2 = EXIT": 1 runs the entry, 2 ends
// the program, any other key shows the menu again.
[[noreturn]] void run_main_menu(console::Console& con, std::string_view entry_one, const std::function<void()>& entry);

// The next line_count lines of the program's intro text in white on blue on
// the plot surface (writing and showing active_page; page 0 when omitted),
// the C/R pause, and back to the empty text screen.
void show_intro_lines(console::Console& con, int line_count, std::optional<int> active_page = std::nullopt);

}  // namespace dft
