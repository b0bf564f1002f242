#pragma once
// The two written-out 8-point forward transforms: two direct 4-point sums
// combined in one step, and three radix-2 stages with every butterfly
// spelled out. Both give X(k) = (1/8) sum y(n) (cos + i sin)(2 pi k n / 8),
// k = 0 ... 7, real part in FC(k), imaginary part in FS(k).

#include <array>
#include <span>

namespace fft {

// The four sum arrays of the half-sum transform (entries 0 to 10). They
// accumulate: the caller clears them before each analysis.
struct HalfSums {
  std::array<float, 11> Ec{}, Es{}, Oc{}, Os{};
  void clear();
};

// The direct sums of the even and of the odd points, each divided by 8,
// then the combining step. FS(0) is exactly 0.
void eight_point_half_sums(float K1, std::span<const float> y, HalfSums& sums, std::span<float> FC,
                           std::span<float> FS);

// The intermediate values of the unrolled transform; the imaginary parts
// that stage 2 never assigns stay 0.
struct EightPointStages {
  std::array<float, 4> a{}, b{};           // stage 1, pairs (i, i + 4)
  std::array<float, 4> Ec{}, Es{}, Oc{}, Os{};  // stage 2, even and odd points
};

void eight_point_unrolled(float K1, std::span<const float> y, EightPointStages& stages, std::span<float> FC,
                          std::span<float> FS);

}  // namespace fft
