#pragma once
// dirtime-b: the time trial of the DFT engine's kernel unchanged, up to 256
// points: every term evaluates its cosines and sines afresh, over all Q
// frequencies.

#include "catalogue.hpp"
#include "program_main.hpp"
#include "time_trial.hpp"

namespace dirtime_b {

class DirtimeB final : public time_trial::TimeTrial {
 public:
  explicit DirtimeB(console::Console& con) : TimeTrial(con, 8) {}

 private:
  // The engine's kernel as it stands.
  void timed_kernel() override;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "dirtime-b",
    "Times the direct-summation discrete Fourier transform of 2^N points (N\n"
    "from 0 to 8) that evaluates its cosines and sines inside the loop, over\n"
    "all Q frequencies. The input is an impulse of height Q, whose spectrum\n"
    "values are all 1; the spectrum is shown as magnitude and phase, then the\n"
    "time the transform took, read from the clock in hundredths of a second.\n"
    "Main menu keys: 1 time trials, 2 end. Type N at\n"
    "\"ARRAY SIZE AS POWER OF 2?\"; Enter continues at \"C/R TO CONTINUE?\".\n"
    "At \"CONTINUE ILLUSTRATION ? (Y/N)\" the letter N or n returns to the menu\n"
    "and any other key asks for a new size.",
    catalogue::description("dirtime-b")};

}  // namespace dirtime_b
