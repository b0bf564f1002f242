/*
 * Holds the catalogue against two outside sources: the program directories of the source tree and
 * the table in the README. The list's own order and row lengths are checked too. The tests read
 * those files through LAB_SOURCE_DIR, so they need the source tree at hand when they run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "catalogue.hpp"

namespace catalogue {
namespace {

TEST(Catalogue, HoldsEveryProgramOfTheTreeOnceAndNothingElse) {
  std::set<std::string> in_tree;
  // A directory counts as a program only if it holds a main.cpp, so shared code such as
  // harmonic_table stays out.
  for (const auto& entry : std::filesystem::directory_iterator(LAB_SOURCE_DIR "/programs"))
    if (std::filesystem::exists(entry.path() / "main.cpp")) in_tree.insert(entry.path().filename().string());
  std::set<std::string> listed;
  // The insertion reports false for a name already present; the set comparison below could not
  // show a duplicate.
  for (const Program& program : programs) EXPECT_TRUE(listed.insert(std::string(program.name)).second) << program.name;
  EXPECT_EQ(listed, in_tree);
}

TEST(Catalogue, GroupsFollowEachOtherAndDescriptionsFitTheirRow) {
  // Groups compare by their enum order, and equal neighbours are allowed.
  for (std::size_t at = 1; at < programs.size(); ++at)
    EXPECT_LE(programs[at - 1].group, programs[at].group) << programs[at].name << " is out of its group's place";
  for (const Program& program : programs) {
    EXPECT_LE(program.description.size(), longest_description) << program.name;
    EXPECT_FALSE(program.description.empty()) << program.name;
    EXPECT_NE(program.description.back(), '.') << program.name;
  }
}

// The README's table of the programs is the catalogue's; when they differ,
// the message holds the table as it must read.
TEST(Catalogue, IsTheReadmeTable) {
  std::string expected = "| group | program | what it shows |\n|---|---|---|\n";
  for (std::size_t at = 0; at < programs.size(); ++at) {
    // Only a group's first row carries its name: sersum1 shows it, sersum2 leaves the cell blank.
    const bool first_of_group = at == 0 || programs[at - 1].group != programs[at].group;
    expected += "| " + std::string(first_of_group ? group_name(programs[at].group) : "") + " | `" +
                std::string(programs[at].name) + "` | " + std::string(programs[at].description) + " |\n";
  }
  std::ifstream readme(LAB_SOURCE_DIR "/README.md");
  ASSERT_TRUE(readme.is_open());
  std::string line;
  std::string table;
  while (std::getline(readme, line) && line.rfind("| group | program |", 0) != 0) {}
  // The table ends at the first empty line or the end of the file. Without a heading the stream
  // has already failed and the table stays empty.
  for (; readme && !line.empty(); std::getline(readme, line)) table += line + "\n";
  EXPECT_EQ(table, expected) << "The README's table should read:\n" << expected;
}

}  // namespace
}  // namespace catalogue
