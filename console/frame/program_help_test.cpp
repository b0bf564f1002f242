#include "program_help.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace console
