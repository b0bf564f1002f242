#pragma once
// Where the programs' files are: beside the launcher in the build tree
// (build/bin), or in the libexec folder of an installed suite. Found from
// the launcher's own file, never through PATH, and only for names the
// catalogue holds, so that no argument can make it start anything else.

#include <optional>
#include <string>

#include "catalogue.hpp"

namespace launcher {

// The file of the program, or nothing when neither place holds it.
std::optional<std::string> program_file(const catalogue::Program& program);

// The places looked in, for the message when the file is missing.
std::string program_folders();

}  // namespace launcher
