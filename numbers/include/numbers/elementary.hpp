#pragma once
// The suite's own sine, cosine, arctangent and exponential of a float.
// Each returns the float nearest to the true value of the function at that
// argument (ties to even, subnormal results rounded as such), for every
// float argument, on every build: the results depend on no C library.

namespace numbers {

float sine(float x);
float cosine(float x);
float arctangent(float x);
float exponential(float x);

// cosine(x) and sine(x), the same floats, for half the work of reducing x.
void cosine_and_sine(float x, float& cosine_of_x, float& sine_of_x);

}  // namespace numbers
