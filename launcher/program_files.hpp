#pragma once
// Where the programs' files are: beside the launcher in the build tree
// (build/bin), or in the libexec folder of an installed suite. Found from
// the launcher's own file, never through PATH, and only for names the
// catalogue holds, so that no argument can make it start anything else.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.hpp"

namespace launcher {

// The ways the launcher learns where its own file is, in the order tried,
// and the folder it was built to be installed with, for when neither says.
struct LauncherFile {
  // The kernel's link to the running file (/proc/self/exe).
  std::filesystem::path running_file_link;
  // The file name the launcher was started by, as given to exec (the
  // kernel keeps it for the process without /proc); relative names are
  // taken from the current folder, which the launcher never leaves.
  std::string started_as;
  // The programs' folder of an install at the prefix the build was
  // configured with.
  std::filesystem::path configured_programs_folder;
};

// This launcher's.
LauncherFile this_launcher();

struct ProgramPlaces {
  std::vector<std::filesystem::path> folders;  // in the order looked in
  std::string own_folder_unknown_because;     // empty when it is known
};

// The installed layout first (a bin folder may hold other people's
// files), then the launcher's own folder; without it, the configured
// programs' folder alone.
ProgramPlaces program_places(const LauncherFile& launcher);

// The program's file in the first of the places that holds it as an
// executable file, or nothing.
std::optional<std::string> program_file_in(const ProgramPlaces& places, std::string_view name);

// The places looked in, for the message when a file is missing.
std::string describe(const ProgramPlaces& places);

// For this launcher.
std::optional<std::string> program_file(const catalogue::Program& program);
std::string program_folders();

}  // namespace launcher
