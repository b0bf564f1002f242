#pragma once
// radixcos-b: an 8-point triangle of the cosine harmonics 1 and 3,
// transformed by three radix-2 stages with every butterfly written out,
// listed in one column with the time it took.

#include <array>

#include "catalogue.hpp"
#include "console.hpp"
#include "eight_point.hpp"
#include "program_main.hpp"
#include "twiddles.hpp"

namespace radixcos_b {

class RadixcosB {
 public:
  explicit RadixcosB(console::Console& con) : con(con) {}

  // The main menu until its exit entry.
  [[noreturn]] void run();

 private:
  void analyze();

  console::Console& con;
  static constexpr int Q = 8;
  static constexpr float K1 = (2.0f * fft::PI) / static_cast<float>(Q);
  std::array<float, Q + 1> Y{};  // the input, points 0 to Q
  std::array<float, 11> FC{};
  std::array<float, 11> FS{};
  fft::EightPointStages stages;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "radixcos-b",
    "Builds an 8-point triangle wave from the cosine harmonics 1 and 3 with\n"
    "amplitudes 1/J^2 and transforms it with an 8-point FFT whose three radix-2\n"
    "stages are written out butterfly by butterfly. The listing shows F(COS)\n"
    "and F(SIN) of frequencies 0 to 8 in one column, then the time the\n"
    "transform took.\n"
    "Main menu keys: 1 analyse the triangle, 2 end. Enter continues at\n"
    "\"C/R TO CONTINUE:?\".",
    catalogue::description("radixcos-b")};

}  // namespace radixcos_b
