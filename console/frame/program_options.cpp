/*
 * Turns the arguments into ProgramOptions in one pass from left to right, stopping at the first
 * one it cannot use. Options read before that point stay set beside the error, so a caller must
 * look at error first, as run_program does. A repeated --log or --pictures keeps its last value.
 */
#include "program_options.hpp"

namespace console {

ParsedOptions parse_program_options(std::span<const char* const> arguments) {
  ParsedOptions parsed;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    if (argument == "-h" || argument == "--help") {
      parsed.options.help = true;
    } else if (argument == "-V" || argument == "--version") {
      parsed.options.version = true;
    } else if (argument == "--log" || argument.starts_with("--log=")) {
      std::string_view file;
      if (argument == "--log") {
        if (at + 1 == arguments.size()) {
          parsed.error = "option '--log' needs a file name; " + std::string(options_hint);
          return parsed;
        }
        file = arguments[++at];
      } else {
        file = argument.substr(6);
      }
      // Reached by "--log=" and by an empty argument after --log.
      if (file.empty()) {
        parsed.error = "option '--log' needs a file name; " + std::string(options_hint);
        return parsed;
      }
      parsed.options.log_file = std::string(file);
    } else if (argument == "--pictures" || argument.starts_with("--pictures=")) {
      std::string_view directory;
      if (argument != "--pictures") {
        // Cuts at the first equals sign, so "--pictures=a=b" gives "a=b".
        directory = argument.substr(argument.find('=') + 1);
      } else if (at + 1 < arguments.size()) {
        directory = arguments[++at];
      }
      if (directory.empty()) {
        parsed.error = "option '--pictures' needs a directory; " + std::string(options_hint);
        return parsed;
      }
      parsed.options.pictures_directory = std::string(directory);
    } else {
      // A lone "-" has size 1 and counts as a plain argument; the size test also keeps front() off
      // an empty one.
      const bool looks_like_option = argument.size() > 1 && argument.front() == '-';
      parsed.error = std::string(looks_like_option ? "unknown option '" : "unexpected argument '") +
                     std::string(argument) + "'; " + std::string(options_hint);
      return parsed;
    }
  }
  return parsed;
}

}  // namespace console
