#pragma once
// radixtri-a: the triangle wave of Q = 2^N points analysed by the two-buffer
// FFT, and the spectrum transformed back.

#include "catalogue.hpp"
#include "console.hpp"
#include "program_main.hpp"

namespace radixtri_a {

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "radixtri-a",
    "Asks for N (1 to 20) and works on Q = 2^N points. Menu key 1 prepares a\n"
    "triangle wave of the odd cosine harmonics up to Q/2 with amplitudes 1/J^2,\n"
    "transforms it with the two-buffer radix-2 FFT and lists the cosine and sine\n"
    "parts F(COS), F(SIN) of all Q frequencies with the time the transform took.\n"
    "Key 2 transforms the last result back and lists the time points; key 3\n"
    "ends the program. Enter continues at each C/R TO CONTINUE. The preparation\n"
    "takes Q/4 cosines a point: a second at N = 16, minutes at N = 20.",
    catalogue::description("radixtri-a")};

}  // namespace radixtri_a
