/*
 * Takes a help text apart in one pass from the top: the usage line, the description line, then
 * blocks parted by empty lines. Each block is judged once it is complete, and becomes a section of
 * items or a paragraph kept line by line. A part that is absent is left empty.
 */
#include "help_sections.hpp"

namespace manual {
namespace {

// A final newline adds no empty line: "a\n" gives one line, "a\n\n" gives two.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A line of spaces alone counts as indented by its whole length.
std::size_t indent(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? line.size() : first;
}

// Passing this test is what lets read_section cut off the colon and two leading spaces without
// looking.
bool is_section(const std::vector<std::string>& block) {
  if (block.size() < 2 || block[0].empty() || block[0].back() != ':' || indent(block[0]) != 0) return false;
  for (std::size_t at = 1; at < block.size(); ++at)
    if (indent(block[at]) < 2) return false;
  return true;
}

HelpSection read_section(const std::vector<std::string>& block) {
  HelpSection section{block[0].substr(0, block[0].size() - 1), {}};
  for (std::size_t at = 1; at < block.size(); ++at) {
    const std::string& line = block[at];
    if (indent(line) > 2 && !section.items.empty()) {
      section.items.back().meaning.append(" ").append(line, indent(line));
      continue;
    }
    const std::string rest = line.substr(2);
    // Single spaces stay within the term: "-h, --help     print this" is split after "--help".
    // Without a gap the whole line is the term.
    const std::size_t gap = rest.find("  ");
    HelpItem item;
    item.term = rest.substr(0, gap);
    if (gap != std::string::npos) item.meaning = rest.substr(rest.find_first_not_of(' ', gap));
    section.items.push_back(item);
  }
  return section;
}

}  // namespace

// The pointer leads into this Help's own vector, so it must not outlive the Help or a change to
// its sections.
const HelpSection* Help::section(std::string_view title) const {
  for (const HelpSection& candidate : sections)
    if (candidate.title == title) return &candidate;
  return nullptr;
}

Help parse_help(std::string_view text) {
  Help help;
  std::vector<std::string> lines = split_lines(text);
  std::size_t at = 0;
  constexpr std::string_view usage = "Usage: ";
  // The index moves on only past a recognised line; any other is left for the blocks below.
  if (at < lines.size() && lines[at].starts_with(usage)) help.usage = lines[at++].substr(usage.size());
  // The description line names the program first, as the usage line does.
  const std::string name = help.usage.substr(0, help.usage.find(' '));
  if (at < lines.size() && !name.empty() && lines[at].starts_with(name + ": "))
    help.description = lines[at++].substr(name.size() + 2);

  std::vector<std::string> block;
  auto end_block = [&] {
    if (block.empty()) return;
    if (is_section(block)) help.sections.push_back(read_section(block));
    else help.paragraphs.push_back(block);
    block.clear();
  };
  for (; at < lines.size(); ++at) {
    if (lines[at].empty()) end_block();
    else block.push_back(lines[at]);
  }
  // The last block need not be followed by an empty line.
  end_block();
  return help;
}

}  // namespace manual
