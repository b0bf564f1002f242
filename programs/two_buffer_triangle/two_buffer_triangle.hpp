#pragma once
// The triangle-wave analysis of Q = 2^N points on the two-buffer FFT: the
// user types N, prepares the Q/2 component triangle while the message
// flashes, and sees its spectrum listed with the time the transform took;
// with the inverse, the last result is transformed back.

#include "console.hpp"
#include "fft_engines.hpp"
#include "fft_listing.hpp"
#include "progress.hpp"
#include "twiddles.hpp"

namespace radix {

class TwoBufferTriangle {
 public:
  enum class Inverse { offered, not_offered };

  TwoBufferTriangle(console::Console& con, Inverse inverse) : con(con), inverse(inverse), progress(con) {}

  // Start-up, then the main menu until the exit entry.
  void run();

 private:
  void start_up();
  void analysis();
  void inverse_transform();
  fft::TransformResult transform();
  fft::ListingFormat listing_format() const { return {Q, "###", "+##.#####"}; }

  console::Console& con;
  Inverse inverse;
  int Q = 0;
  fft::Twiddles tables;
  fft::FftRows FC;  // rows 0 and 1 are the two buffers; row 2 is never used
  fft::FftRows FS;
  fft::BufferRows buffers;  // both 0 until the first analysis
  fft::Direction direction = fft::forward_direction;
  fft::FlashProgress progress;
};

}  // namespace radix
