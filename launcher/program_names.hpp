#pragma once
// What the launcher says about the programs on a line of text: the list
// for scripts, and the names nearest to one it does not know.

#include <string>
#include <string_view>
#include <vector>

namespace launcher {

// One program a line: its name, padded, and its description.
std::string program_list();

// The programs whose names begin with the given text, or else those a few
// typing slips away from it, nearest first; empty when none is near.
std::vector<std::string_view> nearest_names(std::string_view typed);

// The one-line complaint about an unknown name.
std::string unknown_name_message(std::string_view typed);

}  // namespace launcher
