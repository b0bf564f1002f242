#pragma once
// Tools of the timed loops: the operation written out many times in the loop
// body, and a way to keep the build from doing the operation fewer times
// than the source says.

#include <cstddef>
#include <utility>

namespace opclock {

// Performs the operation `count` times as straight-line code: the copies
// stand one after the other, with no inner loop, so the timed loop's own
// cost is shared by all of them.
template <int count, class Operation>
inline void written_out(Operation&& operation) {
  [&]<std::size_t... copy>(std::index_sequence<copy...>) {
    ((static_cast<void>(copy), operation()), ...);
  }(std::make_index_sequence<count>{});
}

// The operands never change, so the build could compute the operation once,
// at build time or before the loop. After this call it no longer knows the
// operand's value and must do the next operation on it where it stands. The
// asm itself is empty: on x86 the operand stays in its register.
inline void forget_value(float& operand) {
#if defined(__SSE__)
  asm volatile("" : "+x"(operand));
#else
  asm volatile("" : "+m"(operand));
#endif
}

}  // namespace opclock
