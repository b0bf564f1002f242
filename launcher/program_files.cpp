#include "program_files.hpp"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#ifndef LAUNCHER_LIBEXEC_FROM_BIN
#define LAUNCHER_LIBEXEC_FROM_BIN "../libexec/fourier-lab"
#endif

namespace launcher {
namespace {

std::vector<std::filesystem::path> folders() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path bin = self.parent_path();
  // The installed layout first: a bin folder may hold other people's files.
  return {(bin / LAUNCHER_LIBEXEC_FROM_BIN).lexically_normal(), bin};
}

}  // namespace

std::optional<std::string> program_file(const catalogue::Program& program) {
  for (const std::filesystem::path& folder : folders()) {
    const std::filesystem::path file = folder / program.name;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0) return file.string();
  }
  return std::nullopt;
}

std::string program_folders() {
  std::string out;
  for (const std::filesystem::path& folder : folders()) {
    if (!out.empty()) out += " and ";
    out += folder.string();
  }
  return out.empty() ? "nowhere (the launcher cannot find its own file)" : out;
}

}  // namespace launcher
