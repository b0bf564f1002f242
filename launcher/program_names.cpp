/*
 * Turns the catalogue into text for the command line: a padded listing, and a complaint about an
 * unknown name with suggestions. The suggestions are sought by prefix first, and by edit distance
 * only when no prefix fits. The names handed back are views of the catalogue's own, and no state
 * is kept between calls.
 */
#include "program_names.hpp"

#include <algorithm>
#include <cctype>

#include "catalogue.hpp"

namespace launcher {
namespace {

// Farther than this many inserted, removed or changed letters, a name is
// not what the user meant.
constexpr std::size_t farthest_slip = 3;

std::string lower_case(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The number of single-letter insertions, removals and changes from a to b.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  // One row of the distance table is enough: row[j] is the distance from the part of a read so far
  // to the first j letters of b.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous row's value one column back, which row[j - 1] has already overwritten
    // when it is needed.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string program_list() {
  std::string out;
  for (const catalogue::Program& program : catalogue::programs) {
    std::string name(program.name);
    // Names must stay shorter than 14 letters: resize cuts longer ones, and exactly 14 would leave
    // no gap.
    name.resize(14, ' ');
    out.append(name).append(program.description).append("\n");
  }
  return out;
}

std::vector<std::string_view> nearest_names(std::string_view typed) {
  const std::string wanted = lower_case(typed);
  std::vector<std::string_view> names;
  // Every name begins with the empty text, so the whole catalogue would match.
  if (wanted.empty()) return names;
  for (const catalogue::Program& program : catalogue::programs)
    if (program.name.starts_with(wanted)) names.push_back(program.name);
  if (!names.empty()) return names;

  std::size_t nearest = farthest_slip + 1;
  for (const catalogue::Program& program : catalogue::programs) {
    const std::size_t distance = edit_distance(wanted, program.name);
    if (distance < nearest) {
      nearest = distance;
      names.clear();
    }
    if (distance == nearest) names.push_back(program.name);
  }
  return names;
}

std::string unknown_name_message(std::string_view typed) {
  std::string message = "there is no program named '" + std::string(typed) + "'";
  const std::vector<std::string_view> names = nearest_names(typed);
  if (!names.empty()) {
    message += "; did you mean ";
    for (std::size_t at = 0; at < names.size(); ++at) {
      // Three names read "a, b or c", two read "a or b".
      if (at > 0) message += at + 1 == names.size() ? " or " : ", ";
      message += names[at];
    }
    message += "?";
  } else {
    message += "; --list shows them all";
  }
  return message;
}

}  // namespace launcher
