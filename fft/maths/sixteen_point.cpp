/*
 * Takes 16 real samples to 16 complex outputs in four stages, each reading what the one before
 * left in the stage arrays, so their order is fixed. Every stage halves its results, which
 * together gives the factor 1/16.
 */
#include "sixteen_point.hpp"

#include "butterfly.hpp"

namespace fft {

void sixteen_point_unrolled(std::span<const float> WC, std::span<const float> WS, std::span<const float> y,
                            SixteenPointStages& st, std::span<float> FC, std::span<float> FS) {
  constexpr int Q = 16;
  for (int i = 0; i <= 7; ++i) {
    st.a[i] = (y[i] + y[i + 8]) / 2.0f;
    st.b[i] = (y[i] - y[i + 8]) / 2.0f;
  }

  for (int g = 0; g <= 3; ++g) {
    auto& re = st.G_real[g];
    auto& im = st.G_imag[g];
    re[0] = (st.a[g] + st.a[g + 4]) / 2.0f;
    // The input is real and b[g + 4] has twiddle i or -i here, so it enters only the imaginary
    // parts.
    re[1] = st.b[g] / 2.0f;
    re[2] = (st.a[g] - st.a[g + 4]) / 2.0f;
    re[3] = st.b[g] / 2.0f;
    im[1] = st.b[g + 4] / 2.0f;
    im[3] = -st.b[g + 4] / 2.0f;
  }

  // Even points from G0 and G2, odd points from G1 and G3, with the
  // twiddles of 8 points: every second entry of the 16-point tables.
  const auto eight_point = [&](int K, int k) {
    const int t = 2 * K;
    const auto entry = [&](int g) { return Point{st.G_real[g][k], st.G_imag[g][k]}; };
    const Point even = butterfly(entry(0), entry(2), WC[t], WS[t], forward_direction);
    const Point odd = butterfly(entry(1), entry(3), WC[t], WS[t], forward_direction);
    st.Ec[K] = even.re;
    st.Es[K] = even.im;
    st.Oc[K] = odd.re;
    st.Os[K] = odd.im;
  };
  for (int K = 0; K <= 3; ++K) eight_point(K, K);
  // The 4-point results repeat with period 4: K = 6 rereads entry 2, with twiddle 12, the negative
  // of twiddle 4.
  for (int K = 4; K <= 7; ++K) eight_point(K, K - 4);

  const auto combine = [&](int K, int k) {
    const Point out = butterfly({st.Ec[k], st.Es[k]}, {st.Oc[k], st.Os[k]}, WC[K], WS[K], forward_direction);
    FC[K] = out.re;
    FS[K] = out.im;
  };
  for (int K = 0; K <= Q / 2 - 1; ++K) combine(K, K);
  // Likewise K = 11 rereads entry 3 with twiddle 11.
  for (int K = Q / 2; K <= Q - 1; ++K) combine(K, K - Q / 2);
}

}  // namespace fft
