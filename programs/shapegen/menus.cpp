#include "menus.hpp"

namespace shapegen {

const std::array<std::string_view, 13> main_menu_lines{
    "",
    "",
    "         MAIN MENU",
    "",
    " 1 = GENERATE FUNCTION",
    "",
    " 2 = TRANSFORM FUNCTION",
    "",
    " 3 = INVERSE TRANSFORM",
    "",
    " 4 = EXIT",
    "",
    "",
};

// Key 5 ends the program too; the menu does not show it.
const std::array<std::string_view, 12> function_menu_lines{
    "",
    "",
    "         FUNCTION MENU",
    "",
    " 1 = TRIANGLE WAVE",
    "",
    " 2 = CIRCLE",
    "",
    " 3 = ELLIPSE 1",
    "",
    " 4 = ELLIPSE 2",
    "",
};

}  // namespace shapegen
