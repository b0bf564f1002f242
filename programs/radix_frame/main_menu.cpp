/*
 * Draws the main menu from the top of a cleared screen and returns the choice made with one key.
 */
#include "main_menu.hpp"

namespace radix {

using console::After;

int main_menu(console::Console& con, std::initializer_list<std::string_view> entries) {
  con.clear_screen();
  con.print_spaces(30);
  con.print_text("MAIN MENU");
  con.print_text("");
  con.print_text("");
  // Each entry takes two rows, the first standing in row 4.
  for (std::string_view entry : entries) {
    con.print_spaces(5);
    con.print_text(entry);
    con.print_text("");
  }
  con.print_spaces(10);
  con.print_text("MAKE SELECTION :", After::stay);
  return con.key_choice();
}

}  // namespace radix
