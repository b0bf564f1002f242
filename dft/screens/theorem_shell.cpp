#include "theorem_shell.hpp"

#include "main_menu.hpp"

namespace dft {
namespace {

// Two blank lines, the title after nine spaces, the entries without indent
// and one blank line more before "MAKE SELECTION".
constexpr MenuLayout theorem_menu_layout{2, 9, 1, 0, 1, "MAKE SELECTION"};

}  // namespace

void run_main_menu(console::Console& con, std::string_view entry_one, const std::function<void()>& entry) {
  run_main_menu(con, theorem_menu_layout, {{entry_one, entry}, {" 2 = EXIT", {}}});
}

void show_intro_lines(console::Console& con, int line_count, std::optional<int> active_page) {
  con.clear_screen();
  con.enter_plot_surface(1, active_page);
  con.set_colours(15, 1);
  con.start_intro_showing(line_count);
  for (int line = 0; line < line_count; ++line) con.print_text(con.read_intro_line());
  con.pause();
  con.leave_plot_surface();
}

}  // namespace dft
