/*
 * Joins the program's name, description and paragraph with fixed sections on options, environment
 * and exit statuses. The layout is relied on elsewhere: the tests look for each title after a
 * blank line and read the statuses back out of the text, so a change of spacing or indentation can
 * break them.
 */
#include "program_help.hpp"

#include "program_options.hpp"

namespace console {
namespace {

constexpr std::string_view environment_help =
    "Environment:\n"
    "  TERM  the terminal type, for the terminal's own control sequences; on\n"
    "        one that cannot place the cursor (dumb) the screens follow as text\n"
    "  FOURIER_LAB_GRAPHICS  kitty, sixel, braille or ascii: how the terminal\n"
    "        shows the plot surface. Unset, the terminal is asked: a picture by\n"
    "        kitty graphics where it can show one, else by sixel, else braille\n"
    "        dots or ASCII by the locale. A terminal that does not tell the size\n"
    "        of its cells in pixels is assumed to have cells of 10x20 pixels\n"
    "  LC_ALL, LC_CTYPE, LANG  without pictures, in a UTF-8 locale the plot\n"
    "        surface is drawn in braille dots, in any other in ASCII characters\n"
    "  LAB_CODE_PATH  sse2, avx2 or avx512: the vector instructions the FFT\n"
    "        engines and the triangle's preparation use (every path gives the\n"
    "        same numbers). Unset, the fastest this processor runs; a path it\n"
    "        cannot run is lowered to that, and standard error says so\n";

// The test takes the first word of each indented line as a status if it starts with a digit, so a
// wrapped line must not begin with one. Repeats count once only when adjacent: the three 74 lines
// give a single entry and have to stay together. A blank line inside the list would end it early.
constexpr std::string_view exit_status_help =
    "Exit status:\n"
    "  0    the program ended through its own exit\n"
    "  1    \"Overflow\" or \"Division by zero\" stopped it\n"
    "  2    a bad argument, option, FOURIER_LAB_GRAPHICS or LAB_CODE_PATH\n"
    "        value, a TERM the terminal database does not know, a --pictures\n"
    "        directory that cannot be made or written, or a --log file that\n"
    "        cannot be opened; nothing ran\n"
    "  3    input ended while the program waited for it\n"
    "  70   an internal fault (a bug)\n"
    "  71   the system refused the memory the run needs (\"not enough memory\")\n"
    "  74   the screen could not be written or the keys could not be read\n"
    "  74   a picture file could not be written\n"
    "  74   the log file could not be written\n"
    "  128+N  signal N ended it\n";

}  // namespace

std::string help_text(const ProgramInfo& info) {
  std::string text;
  text.append("Usage: ").append(info.name).append(" [OPTION]...\n");
  // With an empty description this line is left out, and the usage line is followed directly by
  // the blank line and the paragraph.
  if (!info.description.empty()) text.append(info.name).append(": ").append(info.description).append("\n");
  text.append("\n").append(info.help).append("\n\n");
  // Each section's own last newline plus the one added here makes the blank line before the next
  // title. The exit statuses come last and get none, so the text ends in a single newline.
  text.append(program_options_help).append("\n");
  text.append(environment_help).append("\n");
  text.append(exit_status_help);
  return text;
}

}  // namespace console
