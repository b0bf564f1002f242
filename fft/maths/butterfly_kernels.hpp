#pragma once
// The butterfly of the fast engines, on one float or on W floats side by
// side, as inline templates that each code path compiles with its own
// instruction set (fast_engines.cpp). Private to fft_maths.
//
// The loops are marked ivdep: the points one iteration reads and writes
// are never those of another (the reads of an iteration all come before
// its writes), which the compiler cannot prove from the index arithmetic.
//
// Every output is the butterfly of the engines, computed with the same
// operations on the same values:
//   re = (c × wc − d × ws × FSIGN + a) / FDIV
//   im = (c × ws × FSIGN + b + d × wc) / FDIV
// with two exact rewrites: ws × FSIGN is formed first (with FSIGN = ±1,
// (d × ws) × FSIGN and d × (ws × FSIGN) are the same float, as rounding
// is symmetric about zero), and dividing by FDIV = 2 is multiplying by 0.5
// (both are the correctly rounded half), by FDIV = 1 doing nothing. What
// changes is only which butterflies are computed together and when.

namespace fft::kernels {

// Every kernel is inlined into the engine of its code path.
#define LAB_INLINE [[gnu::always_inline]] inline
// The same for a lambda, written after its parameter list.
#define LAB_INLINE_LAMBDA __attribute__((always_inline))

// W floats side by side in one register: the same operations as on one
// float, each rounded as it is (no contraction, -ffp-contract=off).
template <int W>
struct Lanes {
  typedef float type __attribute__((vector_size(4 * W)));
};
template <int W>
using lanes = typename Lanes<W>::type;

template <int W>
LAB_INLINE void load(lanes<W>& v, const float* p) {
  __builtin_memcpy(&v, p, sizeof v);
}
template <int W>
LAB_INLINE void store(float* p, const lanes<W>& v) {
  __builtin_memcpy(p, &v, sizeof v);
}

// The result of one butterfly output, ws already multiplied by FSIGN: on
// one float, or on W butterflies at once in lanes<W>, with the same terms
// in the same order.
template <bool halve, typename T>
LAB_INLINE void combine(const T& a, const T& b, const T& c, const T& d, const T& wc, const T& ws, T& re, T& im) {
  T r = (c * wc - d * ws) + a;
  T i = (c * ws + b) + d * wc;
  if constexpr (halve) {
    r = r * 0.5f;
    i = i * 0.5f;
  }
  re = r;
  im = i;
}

}  // namespace fft::kernels
