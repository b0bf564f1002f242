#pragma once
// radixtri-c: the triangle wave of Q = 2^N points analysed by the two-buffer
// FFT, forward only.

#include "catalogue.hpp"
#include "console.hpp"
#include "program_main.hpp"

namespace radixtri_c {

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "radixtri-c",
    "Asks for N (1 to 20) and works on Q = 2^N points. Menu key 1 prepares a\n"
    "triangle wave of the odd cosine harmonics up to Q/2 with amplitudes 1/J^2,\n"
    "transforms it forward with the two-buffer radix-2 FFT and lists the cosine\n"
    "and sine parts F(COS), F(SIN) of all Q frequencies with the time the\n"
    "transform took; key 2 ends the program. Enter continues at each C/R TO\n"
    "CONTINUE. The preparation takes Q/4 cosines a point: a second at N = 16,\n"
    "minutes at N = 20.",
    catalogue::description("radixtri-c")};

}  // namespace radixtri_c
