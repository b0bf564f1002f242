#pragma once
// The direct-summation transform of the harmonic tables and of recontab: 16
// samples in, cosine and sine sums of frequencies 0 up to a last one out.

#include "table.hpp"

namespace tutorial {

// A list of the tutorial programs (Y, FCOS, YCOS, Z...) in the suite's table
// type: rows 0 to 16, all 0 at the start; rows 0 to 15 carry data.
struct Samples : dft::Table {
  Samples() : dft::Table(16, 1) {}
};

// Adds to FCOS(K) and FSIN(K), for K = 0 to last_frequency, the 16 samples
// of Y times the cosine and the sine of K I DX, each sum stored after every
// term, then divides each by 16. The caller clears the sums first.
void transform_samples(const Samples& Y, float DX, int last_frequency, Samples& FCOS, Samples& FSIN);

}  // namespace tutorial
