#pragma once
// The frame of the two time-trial programs: start-up, the two-entry main
// menu, the explanatory text on the plot surface and the trial loop, which
// asks for a size 2^N, transforms an impulse of height Q at time 0 (every
// spectrum value is 1), and shows the spectrum as magnitude and phase with
// the time the transform alone took. The programs differ only in their
// largest size and in the transform they time.

#include <array>
#include <string>
#include <vector>

#include "console.hpp"

namespace time_trial {

// One row of C or S: column 1 the time function, column 2 the spectrum.
using Row = std::array<float, 3>;

class TimeTrial {
 public:
  // The tables are made for 2^largest_exponent points, the largest size a
  // trial can ask for.
  TimeTrial(console::Console& con, int largest_exponent);
  TimeTrial(const TimeTrial&) = delete;
  TimeTrial& operator=(const TimeTrial&) = delete;
  virtual ~TimeTrial() = default;

  // Start-up, then the main menu until its exit entry ends the program.
  void run();

 protected:
  // Work for a new size that must stay outside the timed interval.
  virtual void prepare_size() {}
  // The transform from column SRC into column DST between the two clock
  // readings; the destination holds zeros when it starts.
  virtual void timed_kernel() = 0;

  console::Console& con;
  const float START_Q;  // the size the tables are made for
  float Q;
  float PI = 0.0f;
  float TWO_PI = 0.0f;
  float K1 = 0.0f;
  std::vector<Row> C;  // cosine (real) parts, rows 0 to START_Q
  std::vector<Row> S;  // sine (imaginary) parts
  float SRC = 0.0f;
  float DST = 0.0f;
  float DIV = 0.0f;
  float SGN = 0.0f;
  std::string FORM;

 private:
  void start_up();
  void main_menu();
  void trial_loop();
  void show_intro_text();
  // The size prompt, asked again until N is a whole number whose 2^N the
  // tables hold.
  float ask_exponent();
  void timed_transform();
  void clear_column(int column, int last_row);

  void print_table_header();
  void print_spectrum_table();
  void to_magnitude_phase();

  const int largest_exponent_;
};

}  // namespace time_trial
