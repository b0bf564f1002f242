#pragma once
// The size of a run-time-size transform, Q = 2^N points, as one value: N
// and Q are never held apart, so they cannot disagree.

#include <stdexcept>

namespace fft {

class TransformSize {
 public:
  // The sizes the programs offer. 2^20 points keep every program's arrays
  // to a few tens of megabytes.
  static constexpr int smallest_N = 1;
  static constexpr int largest_N = 20;

  // N from smallest_N to largest_N; any other is a caller's mistake.
  static constexpr TransformSize of_N(int N) {
    if (N < smallest_N || N > largest_N) throw std::out_of_range("transform size 2^N with N out of range");
    return TransformSize(N);
  }

  constexpr int N() const { return N_; }
  constexpr int Q() const { return 1 << N_; }

  friend constexpr bool operator==(TransformSize, TransformSize) = default;

 private:
  explicit constexpr TransformSize(int N) : N_(N) {}
  int N_;
};

}  // namespace fft
