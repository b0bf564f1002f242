#pragma once
// radixtri-b: the 16-point triangle of the harmonics 1, 3, 5 and 7,
// transformed by the unrolled 16-point FFT and listed with its time.

#include <array>

#include "catalogue.hpp"
#include "console.hpp"
#include "program_main.hpp"
#include "sixteen_point.hpp"
#include "twiddles.hpp"

namespace radixtri_b {

class RadixtriB {
 public:
  explicit RadixtriB(console::Console& con) : con(con) {}

  // The main menu until its exit entry.
  [[noreturn]] void run();

 private:
  void analyze();

  console::Console& con;
  static constexpr int Q = 16;
  // K1, WC and WS of 16 points in natural order, without clean-up.
  const fft::Twiddles tables = fft::make_twiddles(fft::TransformSize::of_N(4), fft::CleanUp::no,
                                                  fft::TwiddleOrder::natural);
  std::array<float, Q + 1> Y{};  // the input, points 0 to Q
  std::array<float, Q + 1> FC{};  // entry 16 is never written
  std::array<float, Q + 1> FS{};
  fft::SixteenPointStages stages;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "radixtri-b",
    "Builds a 16-point triangle wave from the cosine harmonics 1, 3, 5 and 7\n"
    "with amplitudes 1/J^2 and transforms it with a 16-point FFT whose first two\n"
    "stages are written out butterfly by butterfly. The listing shows F(COS) and\n"
    "F(SIN) of frequencies 0 to 7 on the left and 8 to 15 on the right, then\n"
    "the time the transform took.\n"
    "Main menu keys: 1 analyse the triangle, 2 end. Enter continues at\n"
    "\"C/R TO CONTINUE:?\".",
    catalogue::description("radixtri-b")};

}  // namespace radixtri_b
