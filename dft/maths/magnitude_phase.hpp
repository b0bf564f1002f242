#pragma once
// The polar form of a column of C and S: magnitude and phase in degrees.

#include "table.hpp"

namespace dft {

// Rows 0 to Q-1 of one column, in place: C the magnitude, S the phase in
// degrees from -180 to +180, turned from radians with the program's PI.
void to_magnitude_phase(Table& C, Table& S, int column, float Q, float PI);

}  // namespace dft
