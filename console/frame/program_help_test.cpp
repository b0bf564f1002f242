#include "program_help.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace console {
namespace {

TEST(ProgramHelp, OpensWithUsageAndDescriptionThenTheParagraphAndTheSections) {
  const std::string text = help_text(ProgramInfo{"harmtab9", "Prints a table.\nKeys: Y again.", "a table of nine"});
  const std::string opening =
      "Usage: harmtab9 [OPTION]...\nharmtab9: a table of nine\n\nPrints a table.\nKeys: Y again.\n\n";
  EXPECT_EQ(text.substr(0, opening.size()), opening);
  // Each section starts a block of its own: "Title:" and indented items.
  for (std::string_view section : {"\n\nOptions:\n  -h, --help  ", "\n\nEnvironment:\n  ", "\n\nExit status:\n  0  "})
    EXPECT_NE(text.find(section), std::string::npos) << section;
  EXPECT_EQ(text.back(), '\n');
}

TEST(ProgramHelp, WithoutADescriptionTheParagraphFollowsTheUsage) {
  const std::string text = help_text(ProgramInfo{"impulse", "Draws an impulse."});
  const std::string opening = "Usage: impulse [OPTION]...\n\nDraws an impulse.\n\nOptions:\n";
  EXPECT_EQ(text.substr(0, opening.size()), opening);
}

// The statuses of a table or list, in order: "0", "1", ..., "128+N".
std::vector<std::string> statuses_in(std::istream& lines, std::string_view item_start) {
  std::vector<std::string> statuses;
  std::string line;
  while (std::getline(lines, line) && line.starts_with(item_start)) {
    std::istringstream fields(line.substr(item_start.size()));
    std::string status;
    fields >> status;
    if (status.empty() || !std::isdigit(static_cast<unsigned char>(status[0]))) continue;
    if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
  }
  return statuses;
}

// --help, the manual pages (made from the same text) and the README list
// the same exit statuses.
TEST(ProgramHelp, ListsTheExitStatusesTheReadmeLists) {
  std::ifstream readme(LAB_SOURCE_DIR "/README.md");
  std::string line;
  while (std::getline(readme, line) && line != "### Exit status") {
  }
  while (std::getline(readme, line) && !line.starts_with("| status")) {
  }
  std::getline(readme, line);  // the rule under the heads
  const std::vector<std::string> in_readme = statuses_in(readme, "| ");
  ASSERT_GE(in_readme.size(), 5u);

  std::istringstream help(help_text(ProgramInfo{"harmtab9", "Prints a table."}));
  while (std::getline(help, line) && line != "Exit status:") {
  }
  EXPECT_EQ(statuses_in(help, "  "), in_readme);
}

}  // namespace
}  // namespace console
