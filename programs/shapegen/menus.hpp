#pragma once
// The lines of the two menus, each printed as a line of its own, before the
// selection prompt.

#include <array>
#include <string_view>

namespace shapegen {

extern const std::array<std::string_view, 13> main_menu_lines;
extern const std::array<std::string_view, 12> function_menu_lines;

}  // namespace shapegen
