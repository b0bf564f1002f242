/*
 * Pairs each suite function with its estimate and its MPFR counterpart, and computes the float to
 * compare with. The constructor sets the exponent range that value() relies on for overflow and
 * subnormal results.
 */
#include "rounding_reference.hpp"

#include <cmath>
#include <cstring>

#include "estimates.hpp"

namespace numbers::testing {

std::span<const CheckedFunction> checked_functions() {
  static const CheckedFunction functions[] = {
      {"sine", numbers::sine, detail::sine_estimate, mpfr_sin, Symmetry::odd},
      {"cosine", numbers::cosine, detail::cosine_estimate, mpfr_cos, Symmetry::even},
      {"arctangent", numbers::arctangent, detail::arctangent_estimate, mpfr_atan, Symmetry::odd},
      {"exponential", numbers::exponential, detail::exponential_estimate, mpfr_exp, Symmetry::none},
  };
  return functions;
}

RoundingReference::RoundingReference() {
  // The exponent range of binary32 in MPFR's convention (0.5 <= m < 1):
  // the largest float is below 2^128 and the smallest subnormal is 2^-149.
  mpfr_set_emin(-148);
  mpfr_set_emax(128);
  // At 24 bits, a float's precision, the argument converts exactly.
  mpfr_init2(argument_, 24);
  mpfr_init2(result_, 24);
}

RoundingReference::~RoundingReference() {
  mpfr_clear(argument_);
  mpfr_clear(result_);
}

float RoundingReference::value(const CheckedFunction& f, float x) {
  mpfr_set_flt(argument_, x, MPFR_RNDN);
  const int ternary = f.reference(result_, argument_, MPFR_RNDN);
  // The ternary value tells which way the first rounding went, so that cutting a subnormal to
  // fewer bits does not round twice.
  mpfr_subnormalize(result_, ternary, MPFR_RNDN);
  return mpfr_get_flt(result_, MPFR_RNDN);
}

// Zeros of opposite sign count as different, since the bits are compared.
bool same_float(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  std::uint32_t a_bits, b_bits;
  std::memcpy(&a_bits, &a, sizeof a);
  std::memcpy(&b_bits, &b, sizeof b);
  return a_bits == b_bits;
}

}  // namespace numbers::testing
