#pragma once
// The combining step of the FFT engines and of the written-out transforms:
// (low + w × high) / FDIV with the twiddle w = WC(t) + i·FSIGN·WS(t), every
// term in single precision and the terms added in the order written below.

namespace fft {

// The two transform parameters the caller sets before each run.
struct Direction {
  float FSIGN;
  float FDIV;
};
inline constexpr Direction forward_direction{1.0f, 2.0f};
inline constexpr Direction inverse_direction{-1.0f, 1.0f};

struct Point {
  float re;
  float im;
};

// low = a + i·b, high = c + i·d, the twiddle's table entries wc and ws.
inline Point butterfly(Point low, Point high, float wc, float ws, Direction direction) {
  const float a = low.re;
  const float b = low.im;
  const float c = high.re;
  const float d = high.im;
  const float re = (c * wc - d * ws * direction.FSIGN + a) / direction.FDIV;
  const float im = (c * ws * direction.FSIGN + b + d * wc) / direction.FDIV;
  return {re, im};
}

}  // namespace fft
