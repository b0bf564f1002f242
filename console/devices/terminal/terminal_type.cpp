#include "terminal_type.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace console::terminal {

TerminalType terminal_type() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return TerminalType::unknown;
  // Without a way to move the cursor nothing can be drawn in place.
  char* move = tigetstr(const_cast<char*>("cup"));
  const bool addressable = move != nullptr && move != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  cur_term = nullptr;
  return addressable ? TerminalType::addressable : TerminalType::cannot_address_cursor;
}

}  // namespace console::terminal
