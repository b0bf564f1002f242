/*
 * Assembles the text printed for --help from a program's own name, description and help, followed
 * by the blocks on options, environment and exit statuses. help_text only builds the string;
 * run_program prints it and returns 0.
 */
#include "program_help.hpp"

#include "program_options.hpp"

namespace console {
namespace {

constexpr std::string_view environment_help =
    "Environment:\n"
    "  TERM  the terminal type, for the terminal's own control sequences\n"
    "  LC_ALL, LC_CTYPE, LANG  in a UTF-8 locale the plot surface is drawn in\n"
    "        braille dots, in any other in ASCII characters\n";

// These numbers mirror what run_on_device and run_program return, so change them together; signal
// 2, for example, gives 130.
constexpr std::string_view exit_status_help =
    "Exit status:\n"
    "  0    the program ended through its own exit\n"
    "  1    \"Overflow\" or \"Division by zero\" stopped it\n"
    "  2    a bad argument or option, or a log file that cannot be opened;\n"
    "       nothing ran\n"
    "  3    input ended while the program waited for it\n"
    "  70   an internal fault (a bug)\n"
    "  74   the log file could not be written\n"
    "  128+N  signal N ended it\n";

}  // namespace

std::string help_text(const ProgramInfo& info) {
  std::string text;
  text.append("Usage: ").append(info.name).append(" [OPTION]...\n");
  // An empty description drops the whole line, so no bare name and colon is printed.
  if (!info.description.empty()) text.append(info.name).append(": ").append(info.description).append("\n");
  text.append("\n").append(info.help).append("\n\n");
  text.append(program_options_help).append("\n");
  text.append(environment_help).append("\n");
  text.append(exit_status_help);
  return text;
}

}  // namespace console
