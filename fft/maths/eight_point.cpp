#include "eight_point.hpp"

#include "butterfly.hpp"
#include "numbers/elementary.hpp"

namespace fft {
namespace {

constexpr int Q = 8;

// One 4-point direct sum over the points y(2I + offset), into C and S.
// Kept as its own loop on purpose: the angle is formed as (K1 × K) × 2 × I
// and each product is added to the running sum in increasing I; merging it
// with another direct-summation kernel would change that order and so the
// rounding of every sum.
void direct_half_sum(float K1, std::span<const float> y, int offset, std::array<float, 11>& C,
                     std::array<float, 11>& S) {
  for (int K = 0; K <= Q / 2 - 1; ++K) {
    const float a = (K1 * static_cast<float>(K)) * 2.0f;
    for (int I = 0; I <= Q / 2 - 1; ++I) {
      const float angle = a * static_cast<float>(I);
      const float point = y[2 * I + offset];
      C[K] = C[K] + numbers::cosine(angle) * point;
      S[K] = S[K] + numbers::sine(angle) * point;
    }
    C[K] = C[K] / static_cast<float>(Q);
    S[K] = S[K] / static_cast<float>(Q);
  }
}

}  // namespace

void HalfSums::clear() {
  Ec.fill(0.0f);
  Es.fill(0.0f);
  Oc.fill(0.0f);
  Os.fill(0.0f);
}

void eight_point_half_sums(float K1, std::span<const float> y, HalfSums& sums, std::span<float> FC,
                           std::span<float> FS) {
  direct_half_sum(K1, y, 0, sums.Ec, sums.Es);
  direct_half_sum(K1, y, 1, sums.Oc, sums.Os);
  // The sums are already divided by Q, not Q/2: the combination adds them
  // without a further halving.
  constexpr Direction unhalved{1.0f, 1.0f};
  FC[0] = sums.Ec[0] + sums.Oc[0];
  FS[0] = 0.0f;
  for (int k = 1; k <= 7; ++k) {
    const int h = k <= 3 ? k : k - 4;
    const float angle = static_cast<float>(k) * K1;
    const Point out = butterfly({sums.Ec[h], sums.Es[h]}, {sums.Oc[h], sums.Os[h]}, numbers::cosine(angle),
                                numbers::sine(angle), unhalved);
    FC[k] = out.re;
    FS[k] = out.im;
  }
}

void eight_point_unrolled(float K1, std::span<const float> y, EightPointStages& st, std::span<float> FC,
                          std::span<float> FS) {
  for (int i : {0, 2, 1, 3}) {
    st.a[i] = (y[i] + y[i + 4]) / 2.0f;
    st.b[i] = (y[i] - y[i + 4]) / 2.0f;
  }

  // The 4-point transforms of the even points 0, 2, 4, 6 and of the odd
  // points 1, 3, 5, 7; entries 0 and 2 have no imaginary part.
  st.Ec[0] = (st.a[0] + st.a[2]) / 2.0f;
  st.Ec[1] = st.b[0] / 2.0f;
  st.Es[1] = st.b[2] / 2.0f;
  st.Ec[2] = (st.a[0] - st.a[2]) / 2.0f;
  st.Ec[3] = st.b[0] / 2.0f;
  st.Es[3] = -st.b[2] / 2.0f;

  st.Oc[0] = (st.a[1] + st.a[3]) / 2.0f;
  st.Oc[1] = st.b[1] / 2.0f;
  st.Os[1] = st.b[3] / 2.0f;
  st.Oc[2] = (st.a[1] - st.a[3]) / 2.0f;
  st.Oc[3] = st.b[1] / 2.0f;
  st.Os[3] = -st.b[3] / 2.0f;

  // Frequencies 4 ... 7 reuse entries 0 ... 3 of the halves; their twiddle
  // is the negative of the one four places lower.
  const auto combine = [&](int K, int k) {
    const float angle = K1 * static_cast<float>(K);
    const Point out = butterfly({st.Ec[k], st.Es[k]}, {st.Oc[k], st.Os[k]}, numbers::cosine(angle),
                                numbers::sine(angle), forward_direction);
    FC[K] = out.re;
    FS[K] = out.im;
  };
  for (int K = 0; K <= Q / 2 - 1; ++K) combine(K, K);
  for (int K = Q / 2; K <= Q - 1; ++K) combine(K, K - Q / 2);
}

}  // namespace fft
