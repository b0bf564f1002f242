/*
 * Runs the 8-point and 16-point fixed-size transforms on the same inputs and compares each
 * spectrum with one known in closed form or summed directly in double precision. A table wraps the
 * transforms behind one signature, from Q + 1 input points to a cosine and a sine row, so a test
 * can loop over them without knowing their state or tables. An entry added to that table is picked
 * up by the looping tests, while one test picks its transforms by position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "eight_point.hpp"
#include "sixteen_point.hpp"
#include "triangle.hpp"
#include "twiddles.hpp"

namespace fft {
namespace {

struct Spectrum {
  std::vector<float> FC, FS;
};

// One fixed-size transform, run as its program runs it: fresh state for
// the half sums (cleared), the twiddle tables of 16 points for the
// unrolled 16-point transform.
struct FixedTransform {
  std::string name;
  int Q;
  std::function<Spectrum(const std::vector<float>&)> run;
};

const std::vector<FixedTransform>& fixed_transforms() {
  // Built once on the first call, so the references the tests keep into it stay valid.
  static const std::vector<FixedTransform> all{
      {"eight_point_half_sums", 8,
       [](const std::vector<float>& y) {
         Spectrum out{std::vector<float>(11), std::vector<float>(11)};
         HalfSums sums;
         sums.clear();
         eight_point_half_sums(2.0f * PI / 8.0f, y, sums, out.FC, out.FS);
         return out;
       }},
      {"eight_point_unrolled", 8,
       [](const std::vector<float>& y) {
         Spectrum out{std::vector<float>(11), std::vector<float>(11)};
         EightPointStages stages;
         eight_point_unrolled(2.0f * PI / 8.0f, y, stages, out.FC, out.FS);
         return out;
       }},
      {"sixteen_point_unrolled", 16,
       [](const std::vector<float>& y) {
         static const Twiddles tables = make_twiddles(TransformSize::of_N(4), CleanUp::no, TwiddleOrder::natural);
         Spectrum out{std::vector<float>(17), std::vector<float>(17)};
         SixteenPointStages stages;
         sixteen_point_unrolled(tables.WC, tables.WS, y, stages, out.FC, out.FS);
         return out;
       }},
  };
  return all;
}

// Single-precision transforms of values near 1: a few units of 1e-7.
constexpr float tolerance = 1e-6f;

// Checks entries 0 to Q - 1 only; the output rows are longer (11 for Q = 8, 17 for Q = 16) and
// what lies beyond is not compared.
void expect_spectrum(const FixedTransform& t, const Spectrum& got, const std::vector<double>& FC,
                     const std::vector<double>& FS) {
  for (int k = 0; k < t.Q; ++k) {
    EXPECT_NEAR(got.FC[k], FC[k], tolerance) << t.name << " FC(" << k << ")";
    EXPECT_NEAR(got.FS[k], FS[k], tolerance) << t.name << " FS(" << k << ")";
  }
}

TEST(FixedTransforms, TriangleSpectrumHasHalfTheOddHarmonicsAtBothEnds) {
  for (const FixedTransform& t : fixed_transforms()) {
    std::vector<float> y(static_cast<std::size_t>(t.Q) + 1);
    NoProgress none;
    fill_triangle(2.0f * PI / static_cast<float>(t.Q), {y, {}, t.Q}, t.Q / 2, none);
    const Spectrum got = t.run(y);
    std::vector<double> FC(static_cast<std::size_t>(t.Q)), FS(FC.size());
    // A real cosine harmonic splits equally between J and Q - J. For Q = 8, entries 1 and 7 are
    // 0.5, entries 3 and 5 are 0.5 / 9, and the rest stay zero.
    for (int J = 1; J < t.Q / 2; J += 2) FC[J] = FC[t.Q - J] = 0.5 / (J * J);
    expect_spectrum(t, got, FC, FS);
  }
}

TEST(FixedTransforms, HalfSumsLeaveFrequencyZeroWithoutAnyImaginaryPart) {
  // Indices 0 and 1 depend on the order of the list in fixed_transforms().
  const FixedTransform& half_sums = fixed_transforms()[0];
  std::vector<float> y{0.3f, -1.7f, 2.9f, 0.1f, -0.6f, 1.3f, 0.8f, -2.2f, 0.0f};
  EXPECT_EQ(half_sums.run(y).FS[0], 0.0f);
  const FixedTransform& unrolled = fixed_transforms()[1];
  std::vector<float> triangle(9);
  NoProgress none;
  fill_triangle(2.0f * PI / 8.0f, {triangle, {}, 8}, 4, none);
  // The equality test below also accepts -0.0f, so the sign bit is checked separately.
  EXPECT_EQ(std::signbit(half_sums.run(triangle).FS[0]), false);
  EXPECT_EQ(half_sums.run(triangle).FS[0], 0.0f);
  EXPECT_NEAR(unrolled.run(triangle).FS[0], 0.0f, tolerance);
}

TEST(FixedTransforms, ConstantAndAlternatingInputs) {
  for (const FixedTransform& t : fixed_transforms()) {
    std::vector<float> constant(static_cast<std::size_t>(t.Q) + 1, 0.75f);
    std::vector<float> alternating(constant.size());
    for (int n = 0; n <= t.Q; ++n) alternating[n] = n % 2 == 0 ? 1.0f : -1.0f;
    std::vector<double> FC(static_cast<std::size_t>(t.Q)), FS(FC.size());
    FC[0] = 0.75;
    expect_spectrum(t, t.run(constant), FC, FS);
    // FC still holds the constant's spectrum. The alternating input is cos(pi n), which falls
    // wholly on frequency Q / 2.
    FC[0] = 0.0;
    FC[t.Q / 2] = 1.0;
    expect_spectrum(t, t.run(alternating), FC, FS);
  }
}

TEST(FixedTransforms, AgreeWithADirectDoublePrecisionSumOnRandomInput) {
  // One generator with a fixed seed serves all transforms in turn, so a new list entry changes the
  // inputs of those after it.
  std::mt19937 random(2024);
  std::uniform_real_distribution<float> pick(-1.0f, 1.0f);
  for (const FixedTransform& t : fixed_transforms()) {
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<float> y(static_cast<std::size_t>(t.Q) + 1);
      // Point Q gets a random value too, but the sum below stops at Q - 1, so a transform that let
      // it into its result would fail.
      for (float& v : y) v = pick(random);
      std::vector<double> FC(static_cast<std::size_t>(t.Q)), FS(FC.size());
      for (int k = 0; k < t.Q; ++k) {
        for (int n = 0; n < t.Q; ++n) {
          const double angle = 2.0 * M_PI * k * n / t.Q;
          // This fixes the convention expected: a positive sine sign and division by Q in the
          // forward direction.
          FC[k] += y[n] * std::cos(angle) / t.Q;
          FS[k] += y[n] * std::sin(angle) / t.Q;
        }
      }
      expect_spectrum(t, t.run(y), FC, FS);
    }
  }
}

}  // namespace
}  // namespace fft
