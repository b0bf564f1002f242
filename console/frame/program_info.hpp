#pragma once
// What a program tells the frame about itself: its name and its help.

#include <string_view>

namespace console {

struct ProgramInfo {
  std::string_view name;
  // A short paragraph: what the program shows and which keys it takes.
  std::string_view help;
  // One line saying what the program is, for the top of --help.
  std::string_view description = {};
};

}  // namespace console
