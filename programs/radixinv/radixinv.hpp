#pragma once
// radixinv: the triangle wave of Q = 2^N points analysed by the in-place FFT
// with its cleaned-up, bit-reversed twiddles, and transformed back.

#include "catalogue.hpp"
#include "console.hpp"
#include "program_main.hpp"

namespace radixinv {

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "radixinv",
    "Asks for N (1 to 20) and works on Q = 2^N points. Menu key 1 prepares a\n"
    "triangle wave of the odd cosine harmonics up to Q/2 (at most 1023) with\n"
    "amplitudes 1/J^2, transforms it with the in-place radix-2 FFT and lists the\n"
    "cosine and sine parts F(COS), F(SIN) of all Q frequencies to six decimals\n"
    "with the time the transform took. Key 2 transforms whatever the last run\n"
    "left back and lists the time points; key 3 ends the program. Enter\n"
    "continues at each C/R TO CONTINUE.",
    catalogue::description("radixinv")};

}  // namespace radixinv
