#pragma once
// The header lines of the timed runs that the triangle programs share:
// spectra under F(COS) and F(SIN), time points under AMPLITUDE.

#include "fft_listing.hpp"

namespace radix {

inline constexpr fft::RunHeader spectrum_header{"FREQ   F(COS)       F(SIN)       ", "FREQ   F(COS)       F(SIN)"};
inline constexpr fft::RunHeader time_points_header{"TIME    AMPLITUDE   NOT USED     ",
                                                   "TIME   AMPLITUDE     NOT USED"};

}  // namespace radix
