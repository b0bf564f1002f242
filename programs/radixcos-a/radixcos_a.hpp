#pragma once
// radixcos-a: an 8-point triangle of the cosine harmonics 1 and 3,
// transformed by two direct 4-point sums (even and odd points) and one
// combining step, listed in two columns with the time it took.

#include <array>

#include "catalogue.hpp"
#include "console.hpp"
#include "eight_point.hpp"
#include "program_main.hpp"
#include "twiddles.hpp"

namespace radixcos_a {

class RadixcosA {
 public:
  explicit RadixcosA(console::Console& con) : con(con) {}

  // The main menu until its exit entry.
  [[noreturn]] void run();

 private:
  void analyze();
  void print_listing();

  console::Console& con;
  static constexpr int Q = 8;
  static constexpr float K1 = (2.0f * fft::PI) / static_cast<float>(Q);
  std::array<float, Q + 1> Y{};  // the input, points 0 to Q
  std::array<float, 11> FC{};
  std::array<float, 11> FS{};
  fft::HalfSums sums;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "radixcos-a",
    "Builds an 8-point triangle wave from the cosine harmonics 1 and 3 with\n"
    "amplitudes 1/J^2 and transforms it with two direct 4-point sums, one over\n"
    "the even and one over the odd points, joined by one combining step. The\n"
    "listing shows F(COS) and F(SIN) of frequencies 0 to 4 on the left and 4 to\n"
    "8 on the right, then the time the transform took.\n"
    "Main menu keys: 1 analyse the triangle, 2 end. Enter continues at\n"
    "\"C/R TO CONTINUE:?\".",
    catalogue::description("radixcos-a")};

}  // namespace radixcos_a
