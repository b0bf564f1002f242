#pragma once
// A --help text taken apart: the usage line, the one-line description,
// the paragraphs, and the sections ("Options:", "Exit status:") of terms
// and their meanings. The manual pages are written from these pieces.

#include <string>
#include <string_view>
#include <vector>

namespace manual {

struct HelpItem {
  std::string term;     // "-h, --help", "TERM", "0"
  std::string meaning;  // its lines joined by spaces
};

struct HelpSection {
  std::string title;  // as written, without the colon: "Exit status"
  std::vector<HelpItem> items;
};

struct Help {
  std::string usage;        // after "Usage: ": "harmtab1 [OPTION]..."
  std::string description;  // after "NAME: " on the second line
  // Each paragraph's lines as they stand.
  std::vector<std::vector<std::string>> paragraphs;
  std::vector<HelpSection> sections;

  const HelpSection* section(std::string_view title) const;
};

// Reads the text a program prints for --help. A section is a block whose
// first line ends with a colon and whose other lines are indented: an item
// is indented by two spaces, its term and meaning two spaces or more apart,
// and a line indented further carries on the meaning before it.
Help parse_help(std::string_view text);

}  // namespace manual
