#pragma once
// The picker: the 23 programs on one text screen, grouped by kind, each with
// its number and one-line description. Up and Down, a number or the first
// letters of a name move the selection; Enter starts the selected program;
// q or Esc leaves.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console.hpp"

namespace launcher {

class Picker {
 public:
  explicit Picker(std::size_t selected = 0) : selected_(selected) {}

  enum class Outcome { stay, start, leave };
  Outcome press(std::string_view key);

  std::size_t selected() const { return selected_; }
  void draw(console::Console& con) const;

 private:
  void type(char ch);
  bool select_by_typed(std::string_view typed);

  std::size_t selected_;
  // What has been typed since the last key that was not a digit or part of
  // a name: "12" selects program 12, "thrm-s" thrm-shift.
  std::string typed_;
};

// Shows the picker with that program selected until a program is chosen
// (its index) or the user leaves (nothing).
std::optional<std::size_t> pick_program(console::Console& con, std::size_t selected);

}  // namespace launcher
