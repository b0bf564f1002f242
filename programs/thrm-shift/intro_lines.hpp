/*
 * Stores the text of both parts of the illustration in one array, as two blocks of equal length,
 * one directly after the other.
 */
#pragma once
// The explanatory text of thrm-shift: one block of ten lines per run of the
// illustration.

#include <array>
#include <string_view>

namespace thrm_shift {

// Blank strings pad both blocks to this length. A line added to one block must replace a blank, or
// the block after it no longer starts at a multiple of ten.
inline constexpr int intro_block_lines = 10;

// Two blocks of ten: "TEST 1" is at index 0 and "TEST 2" at index 10.
inline constexpr std::array<std::string_view, 20> intro_lines{
    "                TEST 1",
    " ",
    "In this illustration we generate an impulse function (i.e. a single",
    "data point at the beginning of the time domain with an amplitude",
    "of 32.  This function is transformed providing a spectrum of",
    "unit sinusoids all with a phase of 0 degrees.  In this illustration",
    "we do not plot the time domain function but instead, we plot",
    "both the magnitude and the phase of the frequency domain function.",
    " ",
    " ",
    "                TEST 2",
    " ",
    "In the second part of this illustration the user is allowed",
    "to select the time domain shift of the input function.  The ",
    "transform is taken, displayed and plotted (again, both",
    "magnitude and phase if the frequency domain function is plotted).",
    " ",
    " ",
    " ",
    " ",
};

}  // namespace thrm_shift
