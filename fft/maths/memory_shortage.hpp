#pragma once
// Memory the system would not give for a transform's data or tables: a
// std::bad_alloc of its own type whose what() says what the memory was for
// and how much, so that the program can say so in one line ("not enough
// memory for N = 20: 12 MB of data rows").

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include "transform_size.hpp"

namespace fft {

class MemoryShortage : public std::bad_alloc {
 public:
  MemoryShortage(std::string_view what_for, TransformSize size, std::size_t bytes)
      : text_("N = " + std::to_string(size.N()) + ": " + megabytes(bytes) + " of " + std::string(what_for)) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  static std::string megabytes(std::size_t bytes) {
    const std::size_t mb = (bytes + (1u << 20) - 1) >> 20;
    return mb <= 1 ? "under 1 MB" : std::to_string(mb) + " MB";
  }
  std::string text_;
};

// make(), with a std::bad_alloc from it said as a shortage of `bytes` for `what_for`.
template <class Make>
auto allocated(std::string_view what_for, TransformSize size, std::size_t bytes, Make make) {
  try {
    return make();
  } catch (const MemoryShortage&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw MemoryShortage(what_for, size, bytes);
  }
}

}  // namespace fft
