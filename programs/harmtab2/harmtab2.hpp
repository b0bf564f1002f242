/*
 * Declares a harmonic table that differs from its base only in the test function. The free
 * function run() builds a fresh table on the given console, and main hands it to the console entry
 * together with info.
 */
#pragma once
// harmtab2: the harmonic table of one cosine shifted in phase by 3π/8.

#include "catalogue.hpp"
#include "harmonic_table.hpp"
#include "program_main.hpp"

namespace harmtab2 {

class Harmtab2 final : public harmtab::HarmonicTable {
 public:
  using HarmonicTable::HarmonicTable;

 private:
  // Must fill samples Y(0) to Y(15) as well as the amplitudes of the harmonic they contain.
  void build_test_function() override;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "harmtab2",
    "Builds 16 samples of one cosine shifted in phase by 3pi/8, transforms them by\n"
    "direct summation and prints the cosine and sine sums F(COS), F(SIN) of\n"
    "frequencies 0 to 15 beside the amplitudes Y(COS), Y(SIN) of the shifted\n"
    "cosine. At \"MORE (Y/N)?\" the key Y (capital) runs it again; any other key\n"
    "ends the program.",
    catalogue::description("harmtab2")};

}  // namespace harmtab2
