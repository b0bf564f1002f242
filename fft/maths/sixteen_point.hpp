#pragma once
// The written-out 16-point forward transform: the butterflies of the first
// two radix-2 stages spelled out as four 4-point transforms, then two
// combining stages with twiddles from the tables WC, WS (entries 0 ... 16,
// WC(i) = cos(K1 i), WS(i) = sin(K1 i)).

#include <array>
#include <span>

namespace fft {

struct SixteenPointStages {
  std::array<float, 8> a{}, b{};  // stage 1, pairs (i, i + 8)
  // Stage 2: the 4-point transforms G0 ... G3 of the points g, g + 4,
  // g + 8, g + 12; imaginary entries 0 and 2 are never assigned and stay 0.
  std::array<std::array<float, 4>, 4> G_real{}, G_imag{};
  // Stage 3: the 8-point transforms of the even and of the odd points.
  std::array<float, 8> Ec{}, Es{}, Oc{}, Os{};
};

// X(k) = (1/16) sum y(n) (cos + i sin)(2 pi k n / 16), k = 0 ... 15.
void sixteen_point_unrolled(std::span<const float> WC, std::span<const float> WS, std::span<const float> y,
                            SixteenPointStages& stages, std::span<float> FC, std::span<float> FS);

}  // namespace fft
