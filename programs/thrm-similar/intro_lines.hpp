#pragma once
// The explanatory text of thrm-similar, line for line as it is shown; the
// trailing blanks and double spaces belong to the text. Twelve lines are
// stored, eleven shown.

#include <array>
#include <string_view>

namespace thrm_similar {

inline constexpr std::array<std::string_view, 12> intro_lines{
    "                SIMILARITY THEOREM TEST",
    " ",
    "This routine illustrates the Similarity Theorem by generating a",
    "single cycle of SIN^2 wave.  The number of data points over which  ",
    "this function is spread is specified by the variable F9, which the",
    "user is asked to specify at the beginning of the illustration.  By ",
    "specifying various widths of the function and observing the ",
    "resulting changes in the spectrum the similarity phenomenon is",
    "completely demonstrated.",
    " ",
    " ",
    " ",
};

inline constexpr int intro_lines_shown = 11;

}  // namespace thrm_similar
