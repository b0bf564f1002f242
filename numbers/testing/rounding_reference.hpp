#pragma once
// The correctly rounded single-precision values of the suite's functions,
// from arithmetic of arbitrary precision (MPFR): the true value rounded to
// the nearest float, ties to even, with subnormal results rounded as such.
// One object per thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <mpfr.h>

#include "numbers/elementary.hpp"

namespace numbers::testing {

enum class Symmetry { odd, even, none };

struct CheckedFunction {
  std::string name;
  float (*suite)(float);
  double (*estimate)(float);
  int (*reference)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  Symmetry symmetry;
};

// sine, cosine, arctangent, exponential.
std::span<const CheckedFunction> checked_functions();

class RoundingReference {
 public:
  RoundingReference();
  ~RoundingReference();
  RoundingReference(const RoundingReference&) = delete;
  RoundingReference& operator=(const RoundingReference&) = delete;

  float value(const CheckedFunction& f, float x);

 private:
  mpfr_t argument_, result_;
};

// The same floats, NaNs of any payload counting as one.
bool same_float(float a, float b);

}  // namespace numbers::testing
