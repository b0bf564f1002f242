/*
 * Ties the main menu to one action that prints the stored text and then ends the program, without
 * a way back to the menu.
 */
#include "thrm_core.hpp"

#include "intro_lines.hpp"
#include "theorem_shell.hpp"

namespace thrm_core {

ThrmCore::ThrmCore(console::Console& con) : DftCore(con) { con.set_intro_text(intro_lines); }

void ThrmCore::run() {
  con.clear_screen();
  dft::run_main_menu(con, " 1 = THEOREM ILLUSTRATION", [this] { show_intro_text(); });
}

void ThrmCore::show_intro_text() {
  dft::show_intro_lines(con, intro_lines_shown);
  // This call must not return, because show_intro_text is declared noreturn.
  con.end_program();
}

void run(console::Console& con) {
  ThrmCore program(con);
  program.run();
}

}  // namespace thrm_core
