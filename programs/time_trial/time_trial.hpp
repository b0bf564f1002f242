#pragma once
// The frame of the two time-trial programs, built on the DFT core:
// start-up, the two-entry main menu, the explanatory text on the plot
// surface and the trial loop, which asks for a size 2^N, transforms an
// impulse of height Q at time 0 (every spectrum value is 1), and shows the
// spectrum as magnitude and phase with the time the transform alone took.
// The programs differ only in their largest size and in the transform they
// time.

#include "console.hpp"
#include "dft_core.hpp"

namespace time_trial {

class TimeTrial : public dft::DftCore {
 public:
  // The tables are made for 2^largest_exponent points, the largest size a
  // trial can ask for.
  TimeTrial(console::Console& con, int largest_exponent);

  // Start-up, then the main menu until its exit entry ends the program.
  void run();

 protected:
  // Work for a new size that must stay outside the timed interval.
  virtual void prepare_size() {}
  // The transform from column SRC into column DST between the two clock
  // readings; the destination holds zeros when it starts.
  virtual void timed_kernel() = 0;

 private:
  void trial_loop();
  // The size prompt, asked again until N is a whole number whose 2^N the
  // tables hold.
  float ask_exponent();
  void timed_transform();

  const int largest_exponent_;
};

}  // namespace time_trial
