#pragma once
// recontab: 16 samples of the odd cosine harmonics 1, 3, 5, 7 with
// amplitudes 1/K², their spectrum beside the amplitudes, and on request the
// time function summed back from the spectrum beside the samples it came from.

#include <string>

#include "console.hpp"
#include "program_main.hpp"
#include "sample_transform.hpp"

namespace recontab {

class Recontab {
 public:
  explicit Recontab(console::Console& con) : con(con) {}

  // Passes until an answer is not "Y".
  void run();

 private:
  // One pass; true when it ends on "Y" at "MORE (Y/N)?".
  bool pass();
  void build_test_function();
  void print_spectrum_table();
  void reconstruct();
  void print_reconstruction_table();
  // The key wait after a question, the key echoed behind it.
  std::string answer_key();

  console::Console& con;
  float PI = 0.0f;
  float DX = 0.0f;  // PI / 8: one period spans the 16 samples
  tutorial::Samples Y{};
  tutorial::Samples FCOS{};
  tutorial::Samples FSIN{};
  tutorial::Samples YCOS{};
  tutorial::Samples YSIN{};  // never assigned: the function has no sine part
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
    "at either question ends the program."};

}  // namespace recontab
