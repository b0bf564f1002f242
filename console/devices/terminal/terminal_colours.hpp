#pragma once
// How the 16 EGA colour numbers are shown by a terminal: as its 16 colours
// where it has them, else as its 8 colours with bold for the bright half.

namespace console {

// A cell's colours in the terminal's numbering (ANSI: 0 black, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8 to 15 bright),
// and whether the foreground needs bold to look bright.
struct TerminalColours {
  short foreground = 7;
  short background = 0;
  bool bold = false;
};

// With 8 colours a bright foreground on the dark background of its own hue
// (the light blue axes on blue) would be drawn in the background's colour
// and vanish where bold does not brighten it; such a foreground takes a
// neighbouring hue instead, so the axes stay visible and unlike the data.
TerminalColours terminal_colours(int foreground, int background, int terminal_colour_count);

}  // namespace console
