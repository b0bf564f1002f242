#pragma once
// The floating-point status flags tell the Console that the program's
// arithmetic overflowed or divided by zero. Code that raises them on its own
// account (parsing a reply, converting a coordinate) keeps them as they were.

#include <cfenv>

namespace console {

class FloatFlagsKept {
 public:
  FloatFlagsKept() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
  ~FloatFlagsKept() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
  FloatFlagsKept(const FloatFlagsKept&) = delete;
  FloatFlagsKept& operator=(const FloatFlagsKept&) = delete;

 private:
  std::fexcept_t saved_;
};

// The message an arithmetic fault ends the program with, or nullptr.
// A quotient 0/0 raises only the invalid flag; it is a division by zero too.
inline const char* arithmetic_fault() {
  const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
  if (raised == 0) return nullptr;
  return (raised & FE_OVERFLOW) ? "Overflow" : "Division by zero";
}

}  // namespace console
