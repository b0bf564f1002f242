#pragma once
// The direct-summation transform of the harmonic tables and of recontab: 16
// samples in, cosine and sine sums of frequencies 0 up to a last one out.

#include <array>

namespace tutorial {

using Samples = std::array<float, 17>;  // index 0 to 16; 0 to 15 carry data

// Adds to FCOS(K) and FSIN(K), for K = 0 to last_frequency, the 16 samples
// of Y times the cosine and the sine of K I DX, each sum stored after every
// term, then divides each by 16. The caller clears the sums first.
void transform_samples(const Samples& Y, float DX, int last_frequency, Samples& FCOS, Samples& FSIN);

}  // namespace tutorial
