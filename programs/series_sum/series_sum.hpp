#pragma once
// One run of a Fourier-series sum: ask for the number of terms, then print
// the partial sum of the series at 16 angles spread over one period, one
// number a line. The screen is not cleared first, and there is no repeat.

#include "console.hpp"

namespace sersum {

class SeriesSum {
 public:
  explicit SeriesSum(console::Console& con) : con(con) {}
  virtual ~SeriesSum() = default;

  void run();

 protected:
  // Sets SUM to the partial sum at the angle X, over the harmonics K up to TERMS.
  virtual void sum_series() = 0;

  console::Console& con;
  float TERMS = 0.0f;  // the highest harmonic number summed, as typed
  float PI = 0.0f;
  float TWO_PI = 0.0f;  // the end of the angle loop
  float DX = 0.0f;      // PI / 8, the angle step
  float X = 0.0f;
  float K = 0.0f;
  float SUM = 0.0f;
};

// Adds the step to a single-precision loop counter and says whether the
// loop goes on. From 2^24 on, a counter can be so large that adding the step
// rounds back to the same value; a loop on it would never end, so it ends
// there, as if the counter had passed its limit.
inline bool advance_counter(float& counter, float step) {
  const float next = counter + step;
  if (next == counter) return false;
  counter = next;
  return true;
}

}  // namespace sersum
