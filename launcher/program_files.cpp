/*
 * Finds a program's executable by working out where the launcher itself lives. program_file and
 * program_folders both go from this_launcher through program_places; the first then tests the
 * folders in order, the second puts them into words. Nothing is kept between calls, so each one
 * reads the file system afresh.
 */
#include "program_files.hpp"

#include <sys/auxv.h>
#include <unistd.h>

#include <system_error>

#ifndef LAUNCHER_LIBEXEC_FROM_BIN
#define LAUNCHER_LIBEXEC_FROM_BIN "../libexec/fourier-lab"
#endif

namespace launcher {
namespace {

// The launcher's own file, with every link resolved, or nothing.
std::optional<std::filesystem::path> own_file(const LauncherFile& launcher) {
  std::error_code error;
  if (!launcher.running_file_link.empty()) {
    // Only one link is read, so a relative target is passed over: it would be taken from the
    // current folder.
    std::filesystem::path file = std::filesystem::read_symlink(launcher.running_file_link, error);
    if (!error && file.is_absolute()) return file;
  }
  if (!launcher.started_as.empty()) {
    std::filesystem::path file = std::filesystem::canonical(launcher.started_as, error);
    if (!error) return file;
  }
  return std::nullopt;
}

}  // namespace

LauncherFile this_launcher() {
  // getauxval gives 0 when the entry is absent, and a string must not be built from a null
  // pointer.
  const char* started_as = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
  return {"/proc/self/exe", started_as != nullptr ? started_as : "", LAUNCHER_INSTALLED_PROGRAMS};
}

ProgramPlaces program_places(const LauncherFile& launcher) {
  const std::optional<std::filesystem::path> self = own_file(launcher);
  if (!self) {
    std::string why = "the launcher cannot find its own file: " + launcher.running_file_link.string() + " cannot be read";
    why += launcher.started_as.empty() ? " and the name it was started by is unknown"
                                       : " and " + launcher.started_as + ", which it was started as, is not there";
    return {{launcher.configured_programs_folder}, why};
  }
  const std::filesystem::path bin = self->parent_path();
  // The first folder wins when both hold the program. From /usr/bin/fourier-lab the default gives
  // /usr/libexec/fourier-lab, then /usr/bin.
  return {{(bin / LAUNCHER_LIBEXEC_FROM_BIN).lexically_normal(), bin}, ""};
}

std::optional<std::string> program_file_in(const ProgramPlaces& places, std::string_view name) {
  for (const std::filesystem::path& folder : places.folders) {
    const std::filesystem::path file = folder / name;
    std::error_code error;
    // Both tests count: a folder can pass X_OK too. A missing file gives false, not an exception,
    // and the search goes on.
    if (std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0) return file.string();
  }
  return std::nullopt;
}

std::string describe(const ProgramPlaces& places) {
  std::string out;
  for (const std::filesystem::path& folder : places.folders) {
    if (!out.empty()) out += " and ";
    out += folder.string();
  }
  if (!places.own_folder_unknown_because.empty()) out += " (" + places.own_folder_unknown_because + ")";
  return out;
}

std::optional<std::string> program_file(const catalogue::Program& program) {
  return program_file_in(program_places(this_launcher()), program.name);
}

std::string program_folders() { return describe(program_places(this_launcher())); }

}  // namespace launcher
