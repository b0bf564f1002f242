#pragma once
// Giving the terminal back as it was, on every way out: the program's own
// end, a signal that ends it, a crash. The terminal device records here what
// it turned on, each with the bytes that turn it off again; restore_terminal
// writes them all and puts the terminal's attributes back. It is safe to call
// from a signal handler, so the same restore serves every way out.

#include <termios.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// The things a terminal device turns on, in the order the restore undoes
// them: what is drawn on the alternate screen goes before the alternate
// screen itself.
enum class TerminalUndo {
  picture,           // a picture on the screen: delete the kitty image, clear the sixel area
  mouse,             // mouse reporting
  attributes,        // colours and character attributes
  keypad,            // the keypad in application mode
  cursor,            // the cursor hidden
  alternate_screen,  // the alternate screen
};
inline constexpr int terminal_undo_count = 6;
// The longest undo sequence one thing may record.
inline constexpr std::size_t longest_terminal_undo = 256;

// The terminal on these descriptors is held from now on; its attributes as
// they were, to be put back, are `original`.
void hold_terminal(int input_fd, int output_fd, const termios& original);
// Records the bytes that undo one thing, replacing what it had; false, and
// nothing recorded, when they are longer than longest_terminal_undo. The
// switch to the new bytes is atomic for a signal handler.
bool set_terminal_undo(TerminalUndo what, std::string_view bytes);
// The thing is off again: nothing to undo for it.
void clear_terminal_undo(TerminalUndo what);

// Writes every recorded undo, in the order above, and puts the attributes
// back. Async-signal-safe; does nothing while no terminal is held.
void restore_terminal();
// The terminal has been given back: forget it and everything recorded.
void release_terminal();

// The bytes restore_terminal writes, as it stands now.
std::string terminal_restore_bytes();

// A terminfo string without its padding ("$<5>", "$<2*/>"): delays that mean
// something to tputs only, and would reach the terminal as text otherwise.
std::string without_padding(std::string_view terminfo_string);

}  // namespace console
