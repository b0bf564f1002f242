#include "theorem_shell.hpp"

namespace dft {

using console::After;

void run_main_menu(console::Console& con, std::string_view entry_one, const std::function<void()>& entry) {
  while (true) {
    con.clear_screen();
    const std::string_view lines[] = {"", "", "         MAIN MENU", "", entry_one, "", " 2 = EXIT", "", ""};
    for (std::string_view line : lines) con.print_text(line);
    con.print_spaces(10);
    con.print_text("MAKE SELECTION", After::stay);
    switch (con.key_choice()) {
      case 1: entry(); break;
      case 2: con.end_program();
      default: break;
    }
  }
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
