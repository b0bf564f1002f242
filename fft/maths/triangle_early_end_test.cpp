// The early end of the triangle sums: the same floats as adding every
// harmonic, on every code path.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "code_path_testing.hpp"
#include "triangle.hpp"
#include "triangle_sums.hpp"
#include "twiddles.hpp"

namespace fft {
namespace {

using testing::on_every_code_path;

float angle_step(int N) { return 2.0f * PI / static_cast<float>(1 << N); }

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

struct Stretch {
  int first;
  int count;
};

// Runs work(s) for s = 0 ... count - 1 on all processors.
template <class Work>
void on_all_processors(std::size_t count, Work work) {
  std::atomic<std::size_t> next{0};
  std::vector<std::jthread> threads;
  for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
    threads.emplace_back([&] {
      for (std::size_t s = next++; s < count; s = next++) work(s);
    });
}

// Sums of the given stretches of points (each at most one kernel run), by
// the plain kernel or the early-ending one on the active code path (the
// path is set for the whole process). A slot past each stretch holds a NaN
// that must stay there.
std::vector<std::vector<float>> sums_of(int N, int JMAX, const std::vector<Stretch>& stretches, bool plain) {
  std::vector<std::vector<float>> sums(stretches.size());
  on_all_processors(stretches.size(), [&](std::size_t s) {
    sums[s].assign(static_cast<std::size_t>(stretches[s].count) + 1, std::nanf(""));
    if (plain)
      add_triangle_harmonics_plain(angle_step(N), stretches[s].first, stretches[s].count, JMAX, sums[s].data());
    else
      add_triangle_harmonics(angle_step(N), stretches[s].first, stretches[s].count, JMAX, sums[s].data());
  });
  return sums;
}

// Compares the early-ending kernel with the plain one over the stretches.
void expect_same_as_plain(int N, int JMAX, const std::vector<Stretch>& stretches) {
  const auto expected = sums_of(N, JMAX, stretches, true);
  on_every_code_path([&] {
    const auto got = sums_of(N, JMAX, stretches, false);
    for (std::size_t s = 0; s < stretches.size(); ++s) {
      for (int i = 0; i < stretches[s].count; ++i)
        ASSERT_EQ(bits(got[s][i]), bits(expected[s][i])) << "N = " << N << ", point " << stretches[s].first + i;
      ASSERT_TRUE(std::isnan(got[s].back())) << "N = " << N << ": written past the run";
    }
  });
}

std::vector<Stretch> every_point(int N) {
  std::vector<Stretch> stretches;
  const int points = (1 << N) + 1;
  for (int first = 0; first < points; first += triangle_run_limit)
    stretches.push_back({first, std::min(triangle_run_limit, points - first)});
  return stretches;
}

TEST(TriangleEarlyEnd, EveryPointEqualsThePlainSumFromFourToSixteen) {
  for (int N = 4; N <= 16; ++N) {
    expect_same_as_plain(N, (1 << N) / 2, every_point(N));
    // The capped programs' bound, where it differs.
    if (N >= 12) expect_same_as_plain(N, triangle_jmax(1 << N, true), every_point(N));
  }
}

// Random stretches of random length, and the ones around the zero crossings
// at Q/4 and 3Q/4, where the sums are smallest and run longest.
TEST(TriangleEarlyEnd, SampledPointsEqualThePlainSumAtEighteenAndTwenty) {
  std::mt19937 random(20260101);
  for (int N : {18, 20}) {
    const int Q = 1 << N;
    std::uniform_int_distribution<int> length(1, 40);
    std::vector<Stretch> stretches;
    for (int n = 0; n < (N == 18 ? 48 : 16); ++n) {
      const int count = length(random);
      stretches.push_back({std::uniform_int_distribution<int>(0, Q + 1 - count)(random), count});
    }
    for (int centre : {Q / 4, 3 * Q / 4}) stretches.push_back({centre - 8, 17});
    stretches.push_back({Q - 20, 21});  // up to point Q
    expect_same_as_plain(N, Q / 2, stretches);
  }
}

// The rule checked against real additions at the edges it must respect: a
// sum on a power of two 2^e, where the floats below lie twice as close as
// those above, so a term of 2^(e-25) in size can still change it; and a
// sum off a power of two, where terms up to 2^(e-24) cannot.
TEST(TriangleEarlyEnd, SumOnAPowerOfTwoStaysOpenToTermsOfHalfTheSpacingBelow) {
  for (int e : {-20, -3, 0, 1}) {
    for (float sign : {1.0f, -1.0f}) {
      const float on_power = sign * std::ldexp(1.0f, e);
      const float half_below = std::ldexp(1.0f, e - 25);
      const float just_over = std::nextafter(half_below, 1.0f);
      const float just_under = std::nextafter(half_below, 0.0f);
      // A term a little over half the spacing below, towards zero, changes the sum...
      EXPECT_NE(on_power - sign * just_over, on_power) << e;
      EXPECT_FALSE(triangle_sum_is_final(on_power, just_over)) << e;
      EXPECT_FALSE(triangle_sum_is_final(on_power, half_below)) << e;
      // ...while a term just under it, of either sign, does not.
      EXPECT_EQ(on_power - sign * just_under, on_power) << e;
      EXPECT_EQ(on_power + sign * just_under, on_power) << e;
      EXPECT_TRUE(triangle_sum_is_final(on_power, just_under)) << e;

      const float off_power = sign * 1.5f * std::ldexp(1.0f, e);
      const float half_spacing = std::ldexp(1.0f, e - 24);
      EXPECT_TRUE(triangle_sum_is_final(off_power, std::nextafter(half_spacing, 0.0f))) << e;
      EXPECT_FALSE(triangle_sum_is_final(off_power, half_spacing)) << e;
      EXPECT_NE(off_power + std::nextafter(half_spacing, 1.0f), off_power) << e;
    }
  }
  // A sum of zero is never final.
  EXPECT_FALSE(triangle_sum_is_final(0.0f, 0.0f));
  EXPECT_FALSE(triangle_sum_is_final(-0.0f, 1e-30f));
}

// The early end is real: far fewer cosines than harmonics times points.
TEST(TriangleEarlyEnd, LargeTrianglesEvaluateFarFewerCosines) {
  const int N = 16;
  const int Q = 1 << N;
  std::vector<float> real(static_cast<std::size_t>(Q) + 1), imaginary(real.size());
  NoProgress none;
  const long cosines = fill_triangle(angle_step(N), {real, imaginary, Q}, Q / 2, none);
  const long plain = static_cast<long>(Q + 1) * (Q / 4);
  EXPECT_LT(cosines, plain / 2);
  EXPECT_GT(cosines, 0);
}

}  // namespace
}  // namespace fft
