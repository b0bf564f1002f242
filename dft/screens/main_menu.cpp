#include "main_menu.hpp"

namespace dft {

using console::After;

namespace {

void blank_lines(console::Console& con, int count) {
  for (int i = 0; i < count; ++i) con.print_text("");
}

}  // namespace

void run_main_menu(console::Console& con, const MenuLayout& layout, std::initializer_list<MenuEntry> entries) {
  while (true) {
    con.clear_screen();
    blank_lines(con, layout.blank_lines_before_title);
    con.print_spaces(layout.title_indent);
    con.print_text("MAIN MENU");
    blank_lines(con, layout.blank_lines_after_title);
    for (const MenuEntry& entry : entries) {
      con.print_spaces(layout.entry_indent);
      con.print_text(entry.text);
      con.print_text("");
    }
    blank_lines(con, layout.blank_lines_after_entries);
    con.print_spaces(10);
    con.print_text(layout.selection_prompt, After::stay);
    const int choice = con.key_choice();
    if (choice < 1 || choice > static_cast<int>(entries.size())) continue;
    const MenuEntry& chosen = entries.begin()[choice - 1];
    if (!chosen.action) con.end_program();
    chosen.action();
  }
}

}  // namespace dft
