/*
 * Wraps the cosine kernel that the triangle sums call directly.
 */
#include "triangle_cosine.hpp"

#include "cosine_kernel.hpp"

namespace fft {

float triangle_cosine(float x) { return detail::cosine_of(x); }

}  // namespace fft
