#include "reference_engines.hpp"

#include <utility>

#include "bit_reverse.hpp"

namespace fft {

void fft_two_buffer_reference(const Twiddles& tables, Direction direction, FftRows& FC, FftRows& FS,
                              BufferRows& buffers) {
  const int N = tables.size.N();
  const int half = tables.size.Q() / 2;
  const float* WC = tables.WC.data();
  const float* WS = tables.WS.data();
  for (int M = 0; M <= N - 1; ++M) {
    const int G = 1 << M;            // group length
    const int R = 1 << (N - M - 1);  // twiddle stride; G × R = Q/2
    // Until the first analysis BSRC and BDST both name row 0, and the first
    // stage then works in place on that all-zero row, which leaves it zero;
    // so no restrict on these.
    const float* src_re = FC.row(buffers.BSRC).data();
    const float* src_im = FS.row(buffers.BSRC).data();
    float* dst_re = FC.row(buffers.BDST).data();
    float* dst_im = FS.row(buffers.BDST).data();
    for (int J = 0; J <= half - 1; J += G) {
      for (int I = 0; I <= G - 1; ++I) {
        const int t = I * R;
        const Point low{src_re[I + J], src_im[I + J]};
        const Point high{src_re[I + J + half], src_im[I + J + half]};
        const Point out = butterfly(low, high, WC[t], WS[t], direction);
        dst_re[2 * J + I] = out.re;
        dst_im[2 * J + I] = out.im;
      }
      // The same pairs with the twiddles Q/2 further on: the negated ones.
      for (int I = 0; I <= G - 1; ++I) {
        const int t = (I + G) * R;
        const Point low{src_re[I + J], src_im[I + J]};
        const Point high{src_re[I + J + half], src_im[I + J + half]};
        const Point out = butterfly(low, high, WC[t], WS[t], direction);
        dst_re[2 * J + G + I] = out.re;
        dst_im[2 * J + G + I] = out.im;
      }
    }
    // This stage's output is the next one's input.
    buffers.BSRC = buffers.BDST;
    buffers.BDST = 1 - buffers.BDST;
  }
}

void fft_in_place_reference(const Twiddles& tables, Direction direction, std::span<float> FC, std::span<float> FS) {
  const int N = tables.size.N();
  const int Q = tables.size.Q();
  const float* WC = tables.WC.data();
  const float* WS = tables.WS.data();
  float* re = FC.data();
  float* im = FS.data();
  for (int M = 0; M <= N - 1; ++M) {
    const int G = 1 << (N - M);  // block length
    const int H = G / 2;         // distance between partners
    int T = 0;                   // position in the bit-reversed tables
    for (int J = 0; J <= Q - 1; J += G) {
      // Block b = J/G, T = 2b: entry 2b holds index rev_N(2b) = rev_M(b) × Q/2^(M+1), w^rev(b) of stage M's combine; entry 2b + 1 holds that index + Q/2, its negative.
      const float wc0 = WC[T];
      const float ws0 = WS[T];
      const float wc1 = WC[T + 1];
      const float ws1 = WS[T + 1];
      for (int I = 0; I <= H - 1; ++I) {
        const int L = J + I;
        const int U = L + H;
        const Point low{re[L], im[L]};
        const Point high{re[U], im[U]};
        const Point new_low = butterfly(low, high, wc0, ws0, direction);
        const Point new_high = butterfly(low, high, wc1, ws1, direction);
        re[L] = new_low.re;
        im[L] = new_low.im;
        re[U] = new_high.re;
        im[U] = new_high.im;
      }
      T += 2;
    }
  }
  bit_reverse_permute_reference(FC, N);
  bit_reverse_permute_reference(FS, N);
}

void bit_reverse_permute_reference(std::span<float> row, int N) {
  const unsigned Q = 1u << N;
  for (unsigned I = 1; I < Q; ++I) {
    const unsigned J = reversed_index(I, N);
    // Each pair is exchanged once, when it is met at its smaller index.
    if (J > I) std::swap(row[I], row[J]);
  }
}

}  // namespace fft
