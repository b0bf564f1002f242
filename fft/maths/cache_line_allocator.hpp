#pragma once
// An allocator whose blocks start on a 64-byte boundary, so that the fast
// engines' vector loads and stores of whole rows and tables never straddle
// two cache lines. A copy of a vector keeps the alignment.

#include <cstddef>
#include <new>

namespace fft {

template <class T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::size_t bytes = 64;

  CacheLineAllocator() = default;
  template <class U>
  CacheLineAllocator(const CacheLineAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{bytes})); }
  void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, std::align_val_t{bytes}); }

  template <class U>
  bool operator==(const CacheLineAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace fft
