#include "terminal_colours.hpp"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(TerminalColours, SixteenColourTerminalsShowEveryEgaColourAsItself) {
  struct Case {
    int ega;
    short ansi;
  };
  // Black, blue, cyan, red, brown, grey, dark grey, light blue, yellow, white.
  for (const Case& c : {Case{0, 0}, Case{1, 4}, Case{3, 6}, Case{4, 1}, Case{6, 3}, Case{7, 7}, Case{8, 8},
                        Case{9, 12}, Case{14, 11}, Case{15, 15}}) {
    const TerminalColours shown = terminal_colours(c.ega, 1, 256);
    EXPECT_EQ(shown.foreground, c.ansi) << c.ega;
    EXPECT_EQ(shown.background, 4) << c.ega;
    EXPECT_FALSE(shown.bold) << c.ega;
  }
}

TEST(TerminalColours, EightColourTerminalsUseBoldAndKeepTheAxesOffTheirBackground) {
  struct Case {
    int foreground, background;
    TerminalColours shown;
  };
  for (const Case& c : {Case{15, 1, {7, 4, true}},    // data and captions: bold white on blue
                        Case{9, 1, {6, 4, true}},     // the axes: bold cyan, not blue on blue
                        Case{7, 0, {7, 0, false}},    // the text screen
                        Case{1, 1, {4, 4, false}},    // the same colour stays the same
                        Case{8, 0, {7, 0, true}}}) {  // dark grey on black
    const TerminalColours shown = terminal_colours(c.foreground, c.background, 8);
    EXPECT_EQ(shown.foreground, c.shown.foreground) << c.foreground << " on " << c.background;
    EXPECT_EQ(shown.background, c.shown.background) << c.foreground << " on " << c.background;
    EXPECT_EQ(shown.bold, c.shown.bold) << c.foreground << " on " << c.background;
  }
}

}  // namespace
}  // namespace console
