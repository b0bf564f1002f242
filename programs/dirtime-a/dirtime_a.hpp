#pragma once
// dirtime-a: the time trial of a half-spectrum transform of real input up to
// 64 points that only multiplies and adds: its cosines and sines come from
// the table TW, filled for each size before the clock starts.

#include <array>

#include "catalogue.hpp"
#include "program_main.hpp"
#include "time_trial.hpp"

namespace dirtime_a {

class DirtimeA final : public time_trial::TimeTrial {
 public:
  explicit DirtimeA(console::Console& con) : TimeTrial(con, 6) {}

  // TW for the current Q and K1.
  void prepare_size() override;
  // Frequencies 0 to Q/2 of the forward transform of the real parts of
  // column SRC; the frequencies above keep the zeros they start with.
  void half_spectrum_transform();

 private:
  void timed_kernel() override;

  // TW[n][k][1] = cos((K1 * k) * n) and TW[n][k][2] = sin((K1 * k) * n)
  // for n = 0 to 64 and k = 0 to 32; index 0 of the last position is unused.
  std::array<std::array<std::array<float, 3>, 33>, 65> TW{};
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "dirtime-a",
    "Times a discrete Fourier transform of 2^N points (N from 0 to 6) that\n"
    "computes frequencies 0 to Q/2 of a real input with a precomputed table of\n"
    "cosines and sines, so that the timed loop only multiplies and adds. The\n"
    "input is an impulse of height Q, whose spectrum values are all 1; the\n"
    "spectrum is shown as magnitude and phase, then the time the transform\n"
    "took, read from the clock in hundredths of a second.\n"
    "Main menu keys: 1 time trials, 2 end. Type N at\n"
    "\"ARRAY SIZE AS POWER OF 2?\"; Enter continues at \"C/R TO CONTINUE?\".\n"
    "At \"CONTINUE ILLUSTRATION ? (Y/N)\" the letter N or n returns to the menu\n"
    "and any other key asks for a new size.",
    catalogue::description("dirtime-a")};

}  // namespace dirtime_a
