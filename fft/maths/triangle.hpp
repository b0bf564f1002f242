#pragma once
// The triangle test function of the FFT programs: odd cosine harmonics
// with amplitudes 1/J^2, computed point by point with a progress display.

#include <span>

#include "progress_display.hpp"

namespace fft {

// The highest harmonic: Q/2, or in the programs that cap it, at most 1024.
int triangle_jmax(int Q, bool capped_at_1024);

struct TriangleTarget {
  std::span<float> real;       // points 0 ... last_point are written
  std::span<float> imaginary;  // cleared at the same points; may be empty
  int last_point = 0;
};

// For I = 0 ... last_point: real(I) = the sum over odd J <= JMAX of
// cos((K1 * J) * I) / (J * J), in increasing J, all in single precision;
// then show_progress(I). The points are computed on the processors the
// process may use (as many workers as the system grants) ahead of the display, which still follows them point by point. Each point stops
// adding once the remaining harmonics can no longer change its sum, which
// gives the same floats as adding them all. Returns the number of cosines
// evaluated.
long fill_triangle(float K1, const TriangleTarget& target, int JMAX, ProgressDisplay& progress);

class WorkerThreads;
// The same with the workers taken from `worker_threads` (a test's own).
long fill_triangle(float K1, const TriangleTarget& target, int JMAX, ProgressDisplay& progress,
                   WorkerThreads& worker_threads);

}  // namespace fft
