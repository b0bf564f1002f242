#pragma once
// sersum1: the partial sums of the odd sine harmonics sin(K X)/K, a series
// whose limit is a square wave of height PI/4.

#include "catalogue.hpp"
#include "program_main.hpp"
#include "series_sum.hpp"

namespace sersum1 {

class Sersum1 final : public sersum::SeriesSum {
 public:
  using SeriesSum::SeriesSum;

 private:
  void sum_series() override;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "sersum1",
    "Sums the Fourier series of a square wave, sin(K X)/K over the odd harmonics\n"
    "K = 1, 3, 5, ... up to the number of terms you type at \"NUMBER OF TERMS?\"\n"
    "(type a number and Enter; Backspace corrects, a reply that is not a number\n"
    "is asked again). It prints the partial sum for 16 angles X from 0 to 15 PI/8,\n"
    "one per line, and ends: the more terms, the closer the values come to PI/4\n"
    "on the first half of the period and -PI/4 on the second. The harmonic\n"
    "number is a single-precision count and goes no further than 33,554,432;\n"
    "more terms than that sum as that many, and take some seconds. The screen\n"
    "is not cleared; the output follows what the terminal already shows.",
    catalogue::description("sersum1")};

}  // namespace sersum1
