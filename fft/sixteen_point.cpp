#include "sixteen_point.hpp"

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
    const auto& G0r = st.G_real[0];
    const auto& G0i = st.G_imag[0];
    const auto& G1r = st.G_real[1];
    const auto& G1i = st.G_imag[1];
    const auto& G2r = st.G_real[2];
    const auto& G2i = st.G_imag[2];
    const auto& G3r = st.G_real[3];
    const auto& G3i = st.G_imag[3];
    st.Ec[K] = (G0r[k] + (G2r[k] * WC[t] - G2i[k] * WS[t])) / 2.0f;
    st.Oc[K] = (G1r[k] + (G3r[k] * WC[t] - G3i[k] * WS[t])) / 2.0f;
    st.Es[K] = ((G0i[k] + G2r[k] * WS[t]) + G2i[k] * WC[t]) / 2.0f;
    st.Os[K] = ((G1i[k] + G3r[k] * WS[t]) + G3i[k] * WC[t]) / 2.0f;
  };
  for (int K = 0; K <= 3; ++K) eight_point(K, K);
  for (int K = 4; K <= 7; ++K) eight_point(K, K - 4);

  const auto combine = [&](int K, int k) {
    FC[K] = (st.Ec[k] + (st.Oc[k] * WC[K] - st.Os[k] * WS[K])) / 2.0f;
    FS[K] = ((st.Es[k] + st.Oc[k] * WS[K]) + st.Os[k] * WC[K]) / 2.0f;
  };
  for (int K = 0; K <= Q / 2 - 1; ++K) combine(K, K);
  for (int K = Q / 2; K <= Q - 1; ++K) combine(K, K - Q / 2);
}

}  // namespace fft
