#pragma once
// recontab: 16 samples of the odd cosine harmonics 1, 3, 5, 7 with
// amplitudes 1/K², their spectrum beside the amplitudes, and on request the
// time function summed back from the spectrum beside the samples it came from.

#include "catalogue.hpp"
#include "console.hpp"
#include "harmonic_table.hpp"
#include "program_main.hpp"
#include "sample_transform.hpp"

namespace recontab {

class Recontab final : public harmtab::HarmonicTable {
 public:
  // Frequency 16 is cleared with the others but not computed.
  explicit Recontab(console::Console& con) : HarmonicTable(con, 15) {}

 private:
  void build_test_function() override;
  // "RECONSTRUCT (Y/N)?", on "Y" the reconstruction table, then "MORE (Y/N)?".
  bool another_pass() override;
  void reconstruct();
  void print_reconstruction_table();

  tutorial::Samples Z{};
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "recontab",
    "Builds 16 samples of a sum of the odd cosine harmonics 1, 3, 5 and 7 with\n"
    "amplitudes 1/K^2, transforms them by direct summation and prints the cosine\n"
    "and sine sums F(COS), F(SIN) of frequencies 0 to 15 beside the amplitudes\n"
    "Y(COS), Y(SIN). At \"RECONSTRUCT (Y/N)?\" the key Y (capital) sums the\n"
    "spectrum's waves back into 16 time values Z(I) and prints them beside the\n"
    "samples Y(I); at \"MORE (Y/N)?\" the key Y runs it all again. Any other key\n"
    "at either question ends the program.",
    catalogue::description("recontab")};

}  // namespace recontab
