#pragma once
// The command line every program of the suite takes. The programs
// themselves read nothing from it: what it sets is the frame's and the
// devices' business.

#include <span>
#include <string>
#include <string_view>

namespace console {

struct ProgramOptions {
  bool help = false;
  bool version = false;
  // --log FILE (or --log=FILE): the file that keeps every row scrolled off
  // and the last screen; empty when not asked for.
  std::string log_file;
  // --pictures DIR: a PNG of the screen at every wait and at the end.
  std::string pictures_directory;
};

struct ParsedOptions {
  ProgramOptions options;
  // Empty when the command line was understood; otherwise the one-line
  // complaint, without the program's name.
  std::string error;
};

// Reads the arguments after the program's name.
ParsedOptions parse_program_options(std::span<const char* const> arguments);

// The options as --help lists them.
inline constexpr std::string_view program_options_help =
    "Options:\n"
    "  -h, --help        print this help and exit\n"
    "  -V, --version     print the version and exit\n"
    "  --pictures DIR    write the screen at every wait for input and at the end\n"
    "        as DIR/<program>-NNNN.png, 640x350, numbered from 0001; DIR is made\n"
    "        when missing\n"
    "  --log FILE        keep in FILE every row that scrolls off the screen, and\n"
    "        the last screen, as plain text\n";

// The line that ends every complaint about the command line.
inline constexpr std::string_view options_hint = "try --help";

}  // namespace console
