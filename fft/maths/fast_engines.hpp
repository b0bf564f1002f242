#pragma once
// The engines' stages computed in a faster order on the active code path:
// the same float in every output as the reference engines. Private to
// fft_maths; fft_engines.cpp decides when they apply.

namespace fft {

// All N stages of the in-place engine on re and im (Q = 2^N points each),
// with the bit-reversed tables and, if not null, the lane tables of the last
// four stages. With the tile tables too (not null, N at least 8) the last
// four stages may come with the permutation into natural order (where that
// is faster on the code path), and the result is true; false means the
// permutation is still to be done.
bool fast_in_place_stages(float* re, float* im, const float* WC, const float* WS, const float* last_WC,
                          const float* last_WS, const float* tile_WC, const float* tile_WS, float fsign, bool halve,
                          int N);

// All N stages of the two-buffer engine from row 0 through row 1 and back
// (rows[0] is where the data are, rows[1] the other row), with the
// per-stage twiddle tables, the sine table already multiplied by FSIGN,
// and the later passes' tables (Twiddles::pass_WCS, sines as they are,
// negated when inverse, i.e. FSIGN = −1); returns the index (0 or 1) of the
// row holding the result, which is the row the reference engine leaves it in.
int fast_two_buffer_stages(float* const re[2], float* const im[2], const float* stage_WC, const float* signed_WS,
                           const float* pass_WCS, bool inverse, bool halve, int N);

}  // namespace fft
