#pragma once
// One of the data arrays FC or FS: a few rows of Q + 1 points each, all zero
// at first. Point Q is filled by the test-function generator but never
// transformed.

#include <cstddef>
#include <span>
#include <vector>

namespace fft {

class FftRows {
 public:
  FftRows() = default;
  FftRows(int rows, int Q)
      : points_(static_cast<std::size_t>(Q) + 1), values_(static_cast<std::size_t>(rows) * points_) {}

  std::span<float> row(int r) { return {values_.data() + static_cast<std::size_t>(r) * points_, points_}; }
  std::span<const float> row(int r) const { return {values_.data() + static_cast<std::size_t>(r) * points_, points_}; }

 private:
  std::size_t points_ = 0;
  std::vector<float> values_;
};

}  // namespace fft
