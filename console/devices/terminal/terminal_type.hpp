#pragma once
// What the terminal named by TERM can do, asked before the terminal device
// takes it over.

namespace console::terminal {

enum class TerminalType {
  addressable,            // the terminal device can draw the screen
  cannot_address_cursor,  // TERM=dumb and the like: the screens go out as text
  unknown,                // no description of it: the terminal device says so
};

TerminalType terminal_type();

}  // namespace console::terminal
