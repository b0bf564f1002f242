#pragma once
// The explanatory text of thrm-stretch, line for line as it is shown; the
// trailing blanks and double spaces belong to the text. Twelve lines are
// stored, eleven shown.

#include <array>
#include <string_view>

namespace thrm_stretch {

inline constexpr std::array<std::string_view, 12> intro_lines{
    "                STRETCHING THEOREM TEST",
    " ",
    "In this illustration we generate a very simple function which has ",
    "two primary characteristics: it is easy to generate and it has a   ",
    "a distinctive spectrum  - it is easy to manipulate and easy to",
    "recognize.  First we generate the function and analyze it (16 data ",
    "points and 16 frequency components).  Then we intersperse zeros and",
    "analyze the function a second time (now we have 32 data points",
    "and 32 frequency components).  The results well illustrate the",
    "stretching Theorem.",
    " ",
    " ",
};

inline constexpr int intro_lines_shown = 11;

}  // namespace thrm_stretch
