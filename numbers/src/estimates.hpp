#pragma once
// Double-precision estimates of the functions of a float argument, each
// within a relative 2^-51 of the true value (see rounding.hpp for what is
// done with them). The error of each is a few roundings of double
// arithmetic: the argument reduction's and the polynomial's, whose dropped
// terms are below 2^-57 of the result.

#include <cmath>
#include <cstdint>

#include "quadrants.hpp"

namespace numbers::detail {

// Taylor polynomials of sin r and cos r on |r| <= pi/4 + 2^-20, as
//   sin r = r + r^3 (s3 + r^2 (s5 + ... + r^2 s17))
//   cos r = 1 + r^2 (c2 + r^2 (c4 + ... + r^2 c16))
// the first term dropped below 2^-62 of the sine and 2^-58 of the cosine.
// Both have eight coefficients, so one evaluation over the row chosen
// gives either, without a branch on the quadrant (which a run of arguments
// would mispredict half of the time).
inline constexpr double sine_cosine_coefficients[2][8] = {
    {0x1.952c77030ad4ap-49, -0x1.ae7f3e733b81fp-41, 0x1.6124613a86d09p-33, -0x1.ae64567f544e4p-26,
     0x1.71de3a556c734p-19, -0x1.a01a01a01a01ap-13, 0x1.1111111111111p-7, -0x1.5555555555555p-3},
    {0x1.ae7f3e733b81fp-45, -0x1.93974a8c07c9dp-37, 0x1.1eed8eff8d898p-29, -0x1.27e4fb7789f5cp-22,
     0x1.a01a01a01a01ap-16, -0x1.6c16c16c16c17p-10, 0x1.5555555555555p-5, -0x1p-1},
};

// sin r for cosine_row 0, cos r for 1, negated when negate is 1.
inline double sine_or_cosine(double r, unsigned cosine_row, unsigned negate) {
  const double* c = sine_cosine_coefficients[cosine_row];
  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double r8 = r4 * r4;
  // In pairs and then fours of terms: a shorter chain of dependent
  // operations than one term after the other.
  const double p = ((c[7] + r2 * c[6]) + r4 * (c[5] + r2 * c[4])) + r8 * ((c[3] + r2 * c[2]) + r4 * (c[1] + r2 * c[0]));
  // The sine's r + r^3 p or the cosine's 1 + r^2 p, chosen by bits.
  const std::uint64_t cosine_mask = 0 - std::uint64_t{cosine_row};
  const auto choose = [cosine_mask](double for_sine, double for_cosine) {
    return double_of(bits_of(for_sine) ^ ((bits_of(for_sine) ^ bits_of(for_cosine)) & cosine_mask));
  };
  const double value = choose(r, 1.0) + choose(r * r2, r2) * p;
  return double_of(bits_of(value) ^ (std::uint64_t{negate} << 63));
}

// sin(k pi/2 + r) is sin r, cos r, -sin r, -cos r for k = 0, 1, 2, 3 mod 4.
inline double sine_estimate(float x) {
  if (!std::isfinite(x)) return static_cast<double>(x) - static_cast<double>(x);  // NaN
  const QuarterTurns t = quarter_turns_of(std::fabs(x));
  const unsigned negative = bits_of(x) >> 31;
  return sine_or_cosine(t.r, t.quadrant & 1u, ((t.quadrant >> 1) ^ negative) & 1u);
}

// cos(k pi/2 + r) is cos r, -sin r, -cos r, sin r for k = 0, 1, 2, 3 mod 4.
inline double cosine_estimate(float x) {
  if (!std::isfinite(x)) return static_cast<double>(x) - static_cast<double>(x);  // NaN
  const QuarterTurns t = quarter_turns_of(std::fabs(x));
  return sine_or_cosine(t.r, (t.quadrant & 1u) ^ 1u, ((t.quadrant + 1u) >> 1) & 1u);
}

// atan(j/16) and pi/2 - atan(j/16) for j = 0 ... 16, each the nearest double.
inline constexpr double arctangent_at_sixteenths[17] = {
    0x0p+0,                0x1.ff55bb72cfdeap-5,  0x1.fd5ba9aac2f6ep-4, 0x1.7b97b4bce5b02p-3, 0x1.f5b75f92c80ddp-3,
    0x1.362773707ebccp-2,  0x1.6f61941e4def1p-2,  0x1.a64eec3cc23fdp-2, 0x1.dac670561bb4fp-2, 0x1.0657e94db30dp-1,
    0x1.1e00babdefeb4p-1,  0x1.345f01cce37bbp-1,  0x1.4978fa3269ee1p-1, 0x1.5d58987169b18p-1, 0x1.700a7c5784634p-1,
    0x1.819d0b7158a4dp-1,  0x1.921fb54442d18p-1,
};
inline constexpr double arccotangent_at_sixteenths[17] = {
    0x1.921fb54442d18p+0,  0x1.82250768ac529p+0,  0x1.7249faa996a21p+0, 0x1.62acbeaca61b8p+0, 0x1.5368c951e9cfdp+0,
    0x1.4495d86823225p+0,  0x1.3647503caf55cp+0,  0x1.288bfa3512419p+0, 0x1.1b6e192ebbe44p+0, 0x1.0ef3c09d694bp+0,
    0x1.031f57e54adbep+0,  0x1.efe068bba2275p-1,  0x1.dac670561bb4fp-1, 0x1.c6e6d2171bf18p-1, 0x1.b434ee31013fdp-1,
    0x1.a2a25f172cfe4p-1,  0x1.921fb54442d18p-1,
};

// atan t - t on |t| <= 1/31: t^3 (-1/3 + t^2/5 - ...), the first term
// dropped below 2^-63 of t.
inline double arctangent_tail(double t) {
  const double t2 = t * t;
  const double t4 = t2 * t2;
  const double p = (-0x1.5555555555555p-2 + t2 * 0x1.999999999999ap-3) +
                   t4 * ((-0x1.2492492492492p-3 + t2 * 0x1.c71c71c71c71cp-4) + t4 * -0x1.745d1745d1746p-4);
  return (t * t2) * p;
}

// atan a = atan c + atan t with c = j/16 a sixteenth near a and
// t = (a - c) / (1 + a c), |t| <= 1/31. Above 1, atan a = pi/2 - atan(1/a)
// with c near 1/a, and t = (1/a - c) / (1 + c/a) = (1 - a c) / (a + c).
// The products a c are exact, and so are both numerators and denominators
// (each is either a difference of two numbers within a factor 2 of each
// other or a sum that fits in 34 bits): t has one rounding. The sixteenth
// needs no such care: any j near 16 a or 16/a keeps |t| within the bound.
inline double arctangent_estimate(float x) {
  constexpr double half_pi = 0x1.921fb54442d18p+0;
  if (std::isnan(x)) return static_cast<double>(x) + static_cast<double>(x);
  if (std::isinf(x)) return x < 0 ? -half_pi : half_pi;
  const float magnitude = std::fabs(x);
  const double a = magnitude;
  const unsigned above_one = a > 1.0;
  const float sixteenths = above_one ? 16.0f / magnitude : 16.0f * magnitude;
  const int j = static_cast<int>(sixteenths + 0.5f);
  const double c = j * 0.0625;
  const double ac = a * c;
  const double numerator = above_one ? 1.0 - ac : a - c;
  const double denominator = above_one ? a + c : 1.0 + ac;
  const double t = numerator / denominator;
  const double w = t + arctangent_tail(t);
  const double* base = above_one ? arccotangent_at_sixteenths : arctangent_at_sixteenths;
  const double v = base[j] + double_of(bits_of(w) ^ (std::uint64_t{above_one} << 63));
  return double_of(bits_of(v) ^ (std::uint64_t{bits_of(x) >> 31} << 63));
}

// 2^(j/128) for j = 0 ... 127, each the nearest double.
inline constexpr double powers_of_two_128ths[128] = {
    0x1p+0, 0x1.0163da9fb3335p+0, 0x1.02c9a3e778061p+0, 0x1.04315e86e7f85p+0,
    0x1.059b0d3158574p+0, 0x1.0706b29ddf6dep+0, 0x1.0874518759bc8p+0, 0x1.09e3ecac6f383p+0,
    0x1.0b5586cf9890fp+0, 0x1.0cc922b7247f7p+0, 0x1.0e3ec32d3d1a2p+0, 0x1.0fb66affed31bp+0,
    0x1.11301d0125b51p+0, 0x1.12abdc06c31ccp+0, 0x1.1429aaea92dep+0, 0x1.15a98c8a58e51p+0,
    0x1.172b83c7d517bp+0, 0x1.18af9388c8deap+0, 0x1.1a35beb6fcb75p+0, 0x1.1bbe084045cd4p+0,
    0x1.1d4873168b9aap+0, 0x1.1ed5022fcd91dp+0, 0x1.2063b88628cd6p+0, 0x1.21f49917ddc96p+0,
    0x1.2387a6e756238p+0, 0x1.251ce4fb2a63fp+0, 0x1.26b4565e27cddp+0, 0x1.284dfe1f56381p+0,
    0x1.29e9df51fdee1p+0, 0x1.2b87fd0dad99p+0, 0x1.2d285a6e4030bp+0, 0x1.2ecafa93e2f56p+0,
    0x1.306fe0a31b715p+0, 0x1.32170fc4cd831p+0, 0x1.33c08b26416ffp+0, 0x1.356c55f929ff1p+0,
    0x1.371a7373aa9cbp+0, 0x1.38cae6d05d866p+0, 0x1.3a7db34e59ff7p+0, 0x1.3c32dc313a8e5p+0,
    0x1.3dea64c123422p+0, 0x1.3fa4504ac801cp+0, 0x1.4160a21f72e2ap+0, 0x1.431f5d950a897p+0,
    0x1.44e086061892dp+0, 0x1.46a41ed1d0057p+0, 0x1.486a2b5c13cdp+0, 0x1.4a32af0d7d3dep+0,
    0x1.4bfdad5362a27p+0, 0x1.4dcb299fddd0dp+0, 0x1.4f9b2769d2ca7p+0, 0x1.516daa2cf6642p+0,
    0x1.5342b569d4f82p+0, 0x1.551a4ca5d920fp+0, 0x1.56f4736b527dap+0, 0x1.58d12d497c7fdp+0,
    0x1.5ab07dd485429p+0, 0x1.5c9268a5946b7p+0, 0x1.5e76f15ad2148p+0, 0x1.605e1b976dc09p+0,
    0x1.6247eb03a5585p+0, 0x1.6434634ccc32p+0, 0x1.6623882552225p+0, 0x1.68155d44ca973p+0,
    0x1.6a09e667f3bcdp+0, 0x1.6c012750bdabfp+0, 0x1.6dfb23c651a2fp+0, 0x1.6ff7df9519484p+0,
    0x1.71f75e8ec5f74p+0, 0x1.73f9a48a58174p+0, 0x1.75feb564267c9p+0, 0x1.780694fde5d3fp+0,
    0x1.7a11473eb0187p+0, 0x1.7c1ed0130c132p+0, 0x1.7e2f336cf4e62p+0, 0x1.80427543e1a12p+0,
    0x1.82589994cce13p+0, 0x1.8471a4623c7adp+0, 0x1.868d99b4492edp+0, 0x1.88ac7d98a6699p+0,
    0x1.8ace5422aa0dbp+0, 0x1.8cf3216b5448cp+0, 0x1.8f1ae99157736p+0, 0x1.9145b0b91ffc6p+0,
    0x1.93737b0cdc5e5p+0, 0x1.95a44cbc8520fp+0, 0x1.97d829fde4e5p+0, 0x1.9a0f170ca07bap+0,
    0x1.9c49182a3f09p+0, 0x1.9e86319e32323p+0, 0x1.a0c667b5de565p+0, 0x1.a309bec4a2d33p+0,
    0x1.a5503b23e255dp+0, 0x1.a799e1330b358p+0, 0x1.a9e6b5579fdbfp+0, 0x1.ac36bbfd3f37ap+0,
    0x1.ae89f995ad3adp+0, 0x1.b0e07298db666p+0, 0x1.b33a2b84f15fbp+0, 0x1.b59728de5593ap+0,
    0x1.b7f76f2fb5e47p+0, 0x1.ba5b030a1064ap+0, 0x1.bcc1e904bc1d2p+0, 0x1.bf2c25bd71e09p+0,
    0x1.c199bdd85529cp+0, 0x1.c40ab5fffd07ap+0, 0x1.c67f12e57d14bp+0, 0x1.c8f6d9406e7b5p+0,
    0x1.cb720dcef9069p+0, 0x1.cdf0b555dc3fap+0, 0x1.d072d4a07897cp+0, 0x1.d2f87080d89f2p+0,
    0x1.d5818dcfba487p+0, 0x1.d80e316c98398p+0, 0x1.da9e603db3285p+0, 0x1.dd321f301b46p+0,
    0x1.dfc97337b9b5fp+0, 0x1.e264614f5a129p+0, 0x1.e502ee78b3ff6p+0, 0x1.e7a51fbc74c83p+0,
    0x1.ea4afa2a490dap+0, 0x1.ecf482d8e67f1p+0, 0x1.efa1bee615a27p+0, 0x1.f252b376bba97p+0,
    0x1.f50765b6e454p+0, 0x1.f7bfdad9cbe14p+0, 0x1.fa7c1819e90d8p+0, 0x1.fd3c22b8f71f1p+0,
};

// e^x = 2^n 2^(j/128) e^r with x = (128 n + j) ln2/128 + r, |r| <= ln2/256.
// ln2/128 is in two parts, the first of 38 bits: its product with a count
// below 2^15 and the first subtraction are exact. The polynomial is e^r's
// Taylor polynomial of degree 5 (the first term dropped below 2^-60),
// evaluated in pairs of terms, which shortens the chain of dependent
// operations. Beyond [-110, 100] the result is 0 or infinite in single
// precision either way.
inline double exponential_estimate(float x) {
  if (std::isnan(x)) return static_cast<double>(x) + static_cast<double>(x);
  if (x == INFINITY) return x;
  const double d = x < -110.0f ? -110.0 : x > 100.0f ? 100.0 : static_cast<double>(x);
  const double k = (d * 0x1.71547652b82fep+7 + round_to_whole) - round_to_whole;
  const double r = (d - k * 0x1.62e42fefap-8) - k * 0x1.cf79abc9e3b3ap-47;
  const double r2 = r * r;
  const double p = (1.0 + r) + r2 * ((0x1p-1 + r * 0x1.5555555555555p-3) +
                                     r2 * (0x1.5555555555555p-5 + r * 0x1.1111111111111p-7));
  const std::int64_t count = static_cast<std::int64_t>(k);
  const double scale = double_of(static_cast<std::uint64_t>((count >> 7) + 1023) << 52);
  return powers_of_two_128ths[count & 127] * p * scale;
}

}  // namespace numbers::detail
