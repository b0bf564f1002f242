#pragma once
// The engines' stages computed in a faster order on the active code path:
// the same float in every output as the reference engines. Private to
// fft_maths; the plans decide when they apply (FSIGN = ±1, FDIV = 2 or 1).

#include "butterfly.hpp"
#include "engine_tables.hpp"

namespace fft {

// All N stages of the in-place engine on re and im (Q = 2^N points each).
// With the tile tables the last four stages may come with the permutation
// into natural order (where that is faster on the code path), and the
// result is true; false means the permutation is still to be done.
bool fast_in_place_stages(const InPlaceTables& tables, Direction direction, float* re, float* im);

// All N stages of the two-buffer engine from row 0 through row 1 and back
// (rows[0] is where the data are, rows[1] the other row); returns the index
// (0 or 1) of the row holding the result, which is the row the reference
// engine leaves it in.
int fast_two_buffer_stages(const TwoBufferTables& tables, Direction direction, float* const re[2],
                           float* const im[2]);

}  // namespace fft
