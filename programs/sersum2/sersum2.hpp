/*
 * Plugs one cosine series into the shared SeriesSum run, which asks for the number of terms, steps
 * the angle X and calls sum_series before printing each value.
 */
#pragma once
// sersum2: the partial sums of 1/2 - sum of (-1)^K cos(K X)/(4 K^2 - 1), a
// series whose limit is (PI/4) |cos(X/2)|.

#include "catalogue.hpp"
#include "program_main.hpp"
#include "series_sum.hpp"

namespace sersum2 {

class Sersum2 final : public sersum::SeriesSum {
 public:
  using SeriesSum::SeriesSum;

 private:
  // Has to start SUM afresh on each call, because one object serves all 16 angles. With TERMS
  // below 1 no harmonic is added and SUM stays at .5.
  void sum_series() override;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "sersum2",
    "Sums the Fourier series 1/2 - (-1)^K cos(K X)/(4 K^2 - 1) over the harmonics\n"
    "K = 1, 2, 3, ... up to the number of terms you type at \"NUMBER OF TERMS?\"\n"
    "(type a number and Enter; Backspace corrects, a reply that is not a number\n"
    "is asked again). It prints the partial sum for 16 angles X from 0 to 15 PI/8,\n"
    "one per line, and ends: the more terms, the closer the values come to\n"
    "(PI/4) |cos(X/2)|. The harmonic number is a single-precision count and goes\n"
    "no further than 16,777,216; more terms than that sum as that many, and take\n"
    "some seconds. The screen is not cleared; the output follows what the\n"
    "terminal already shows.",
    catalogue::description("sersum2")};

}  // namespace sersum2
