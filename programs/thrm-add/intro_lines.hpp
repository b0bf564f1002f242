/*
 * Constant text that the ThrmAdd constructor hands to the console and addition_illustration then
 * shows one block at a time.
 */
#pragma once
// The explanatory text of thrm-add: one block of ten lines before each test.

#include <array>
#include <string_view>

namespace thrm_add {

// Passed to dft::show_intro_lines as the block length, so it has to match how intro_lines is
// divided.
inline constexpr int intro_block_lines = 10;

// Entries 0 to 9 belong to test 1, 10 to 19 to test 2. A line added to the first block must
// replace another there, or its last line moves into the second. Fewer than 20 initializers still
// compile and leave empty views at the end.
inline constexpr std::array<std::string_view, 20> intro_lines{
    "                TEST 1",
    " ",
    "In this illustration we generate a rising exponential function from",
    "the equation Y1 = 1-EXP(-x/T1) and find its transform.  Next",
    "we generate a time displaced falling exponential function from the",
    "equation Y2 = A1*EXP(-x/T1), and sum its transform with the",
    "transform of Y1.  We then take the inverse transform of this",
    "summation which yields the time domain equivalent of the sum",
    "of the two time domain functions.",
    " ",
    "                TEST 2",
    " ",
    "In the following illustration we sum together the two time",
    "domain functions (i.e. the rising and the falling exponentials)",
    "and take the forward transform of this function.  The",
    "resulting frequency spectrum is, of course, the same",
    "as the spectrum obtained by summing the transform",
    "of the rising exponential with the transform of the",
    "falling exponential.",
    " ",
};

}  // namespace thrm_add
