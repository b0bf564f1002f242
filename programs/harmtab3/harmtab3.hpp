#pragma once
// harmtab3: the harmonic table of harmonics 0 to 8 with random cosine and
// sine amplitudes, new ones at every repetition.

#include <random>

#include "catalogue.hpp"
#include "harmonic_table.hpp"
#include "program_main.hpp"

namespace harmtab3 {

// Single values from 0 up to but not including 1, from 24 random bits. The
// starting state is fixed, so every start of the program repeats the same
// amplitudes.
class RandomSource {
 public:
  float next() { return static_cast<float>(generator_() >> 8) * 0x1p-24f; }

 private:
  std::mt19937 generator_;
};

class Harmtab3 final : public harmtab::HarmonicTable {
 public:
  using HarmonicTable::HarmonicTable;

 private:
  void build_test_function() override;
  RandomSource random_;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "harmtab3",
    "Builds 16 samples of a sum of harmonics 0 to 8 with random cosine and sine\n"
    "amplitudes, transforms them by direct summation and prints the cosine and\n"
    "sine sums F(COS), F(SIN) of frequencies 0 to 15 beside the amplitudes\n"
    "Y(COS), Y(SIN). At \"MORE (Y/N)?\" the key Y (capital) draws new amplitudes\n"
    "and runs it again; any other key ends the program.",
    catalogue::description("harmtab3")};

}  // namespace harmtab3
