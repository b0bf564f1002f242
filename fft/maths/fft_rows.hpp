#pragma once
// One of the data arrays FC or FS: a few rows of Q + 1 points each, all zero
// at first. Point Q is filled by the test-function generator but never
// transformed.
//
// Each row starts on a 64-byte boundary (the rows lie a multiple of 16
// points apart, the gap after point Q unused): the engines' vector passes
// then read and write whole cache lines.

#include <cstddef>
#include <span>
#include <vector>

#include "cache_line_allocator.hpp"
#include "memory_shortage.hpp"
#include "transform_size.hpp"

namespace fft {

class FftRows {
 public:
  FftRows() = default;
  FftRows(int rows, TransformSize size)
      : points_(static_cast<std::size_t>(size.Q()) + 1),
        stride_((points_ + 15) / 16 * 16),
        values_(allocated("data rows", size, static_cast<std::size_t>(rows) * stride_ * sizeof(float), [&] {
          return std::vector<float, CacheLineAllocator<float>>(static_cast<std::size_t>(rows) * stride_);
        })) {}

  std::span<float> row(int r) { return {values_.data() + static_cast<std::size_t>(r) * stride_, points_}; }
  std::span<const float> row(int r) const { return {values_.data() + static_cast<std::size_t>(r) * stride_, points_}; }

 private:
  std::size_t points_ = 0;
  std::size_t stride_ = 0;
  std::vector<float, CacheLineAllocator<float>> values_;
};

}  // namespace fft
