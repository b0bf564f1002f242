/*
 * Holds the explanatory text that the menu's one illustration entry prints.
 */
#pragma once
// The explanatory text of thrm-core: twelve stored lines, eleven shown.

#include <array>
#include <string_view>

namespace thrm_core {

// The size is written out, so a thirteenth string does not compile, while a removed one leaves an
// empty view at the end.
inline constexpr std::array<std::string_view, 12> intro_lines{
    "                GENERIC THEOREM TEST",
    " ",
    "This is only the core program and as such, without code to generate",
    "test functions and control the illustrations, will not execute.",
    "This is the same core routine used in the following four programs",
    "(i.e. thrm-add through thrm-similar) and may be seen to execute in  ",
    "those programs.  Press the carriage return to end this routine",
    "and then load program thrm-add to continue the illustrations. ",
    " ",
    " ",
    " ",
    " ",
};

// Screen row 12 is left for the "C/R TO CONTINUE?" prompt.
inline constexpr int intro_lines_shown = 11;

}  // namespace thrm_core
