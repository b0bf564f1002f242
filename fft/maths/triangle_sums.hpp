#pragma once
// The sums of the triangle test function for a run of consecutive points,
// computed with triangle_cosine.

namespace fft {

// The most points one call of add_triangle_harmonics works on.
inline constexpr int triangle_run_limit = 256;

// For points I = first ... first + count - 1 (count at most
// triangle_run_limit): sums[i] = the sum over odd J <= JMAX, in increasing
// J, of cos((K1 * J) * I) / (J * J), each term added to the sum so far, all
// in single precision. A point stops adding once no remaining term can
// change its sum (see triangle_sum_is_final), so the sums are the same
// floats as those of the plain loop below. Returns the number of cosines
// evaluated.
long add_triangle_harmonics(float K1, int first, int count, int JMAX, float* sums);

// The same sums with every harmonic added: one cosine per harmonic and point.
void add_triangle_harmonics_plain(float K1, int first, int count, int JMAX, float* sums);

// Whether adding any term no larger in size than bound leaves sum as it is
// under round-to-nearest.
bool triangle_sum_is_final(float sum, float bound);

}  // namespace fft
