#pragma once
// harmtab1: the harmonic table of a triangle-like sum of the odd cosine
// harmonics 1, 3, 5 and 7 with amplitudes 1/K².

#include "catalogue.hpp"
#include "harmonic_table.hpp"
#include "program_main.hpp"

namespace harmtab1 {

class Harmtab1 final : public harmtab::HarmonicTable {
 public:
  using HarmonicTable::HarmonicTable;

 private:
  void build_test_function() override;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "harmtab1",
    "Builds 16 samples of a sum of the odd cosine harmonics 1, 3, 5 and 7 with\n"
    "amplitudes 1/K^2, transforms them by direct summation and prints the cosine\n"
    "and sine sums F(COS), F(SIN) of frequencies 0 to 15 beside the amplitudes\n"
    "Y(COS), Y(SIN) the function was built from. At \"MORE (Y/N)?\" the key Y\n"
    "(capital) runs it again; any other key ends the program.",
    catalogue::description("harmtab1")};

}  // namespace harmtab1
