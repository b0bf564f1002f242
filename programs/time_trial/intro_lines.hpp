#pragma once
// The explanatory text of the time trials, as stored with the programs: six
// lines are shown per choice of the trials; the seventh, a single space, is
// stored but never reached by a showing.

#include <array>
#include <string_view>

namespace time_trial {

inline constexpr std::array<std::string_view, 7> intro_lines{
    "                TEST 1",
    " ",
    "In this routine our sole purpose is to illustrate",
    "the time required to perform a DFT for various lengths",
    "of input data arrays.",
    " ",
    " ",
};

inline constexpr int intro_lines_shown = 6;

}  // namespace time_trial
