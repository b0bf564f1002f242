#pragma once
// The cosine of the triangle test function: fast, and still exact enough
// for every argument the generator meets.

namespace fft {

// The cosine of a single-precision argument, within one unit in the last
// place of the true cosine of that argument. The argument is reduced by
// pi/2 in double precision with pi/2 carried to 113 bits, which is exact
// for every argument below 2^23 radians.
float triangle_cosine(float x);

}  // namespace fft
