#include "triangle.hpp"

#include <gtest/gtest.h>
#include <sched.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <random>
#include <vector>

#include "triangle_cosine.hpp"
#include "twiddles.hpp"
#include "worker_threads.hpp"

namespace fft {
namespace {

float angle_step(int Q) { return 2.0f * PI / static_cast<float>(Q); }

class PointRecorder final : public ProgressDisplay {
 public:
  void start(int) override { ++starts; }
  void show_progress(int I) override { points.push_back(I); }
  int starts = 0;
  std::vector<int> points;
};

struct Generation {
  std::vector<float> real, imaginary;
  PointRecorder progress;
};

// Generates into arrays of Q + 1 points that start out holding 7.
void generate(Generation& g, int Q, int last_point, int JMAX) {
  g.real.assign(static_cast<std::size_t>(Q) + 1, 7.0f);
  g.imaginary.assign(static_cast<std::size_t>(Q) + 1, 7.0f);
  fill_triangle(angle_step(Q), {g.real, g.imaginary, last_point}, JMAX, g.progress);
}

TEST(Triangle, FourPointsHoldOneCosineHarmonic) {
  Generation g;
  generate(g, 4, 4, triangle_jmax(4, false));
  const float expected[] = {1, 0, -1, 0, 1};
  for (int I = 0; I <= 4; ++I) {
    EXPECT_NEAR(g.real[I], expected[I], 1e-6f) << "point " << I;
    EXPECT_EQ(g.imaginary[I], 0.0f) << "point " << I;
  }
}

TEST(Triangle, SixteenPointsSumHarmonicsOneToSevenInIncreasingOrder) {
  Generation g;
  generate(g, 16, 16, 8);
  float point0 = 0.0f;
  for (float J : {1.0f, 3.0f, 5.0f, 7.0f}) point0 = 1.0f / (J * J) + point0;
  EXPECT_EQ(g.real[0], point0);
  EXPECT_EQ(g.real[16], point0);
  EXPECT_NEAR(g.real[8], -point0, 1e-6f);
  EXPECT_NEAR(point0, 1.0f + 1.0f / 9 + 1.0f / 25 + 1.0f / 49, 1e-7f);
}

TEST(Triangle, LastPointBelowQLeavesPointQAlone) {
  Generation g;
  generate(g, 8, 7, 4);
  EXPECT_EQ(g.real[8], 7.0f);
  EXPECT_EQ(g.imaginary[8], 7.0f);
  EXPECT_EQ(g.progress.points.back(), 7);
}

TEST(Triangle, EmptyImaginaryPartIsAllowed) {
  std::vector<float> real(17, 7.0f);
  NoProgress none;
  fill_triangle(angle_step(16), {real, {}, 16}, 8, none);
  EXPECT_GT(real[0], 1.17f);
}

TEST(Triangle, HarmonicBound) {
  struct Case {
    int Q;
    bool capped;
    int JMAX;
  };
  for (const Case c : {Case{2, false, 1}, Case{16, false, 8}, Case{4096, false, 2048}, Case{4096, true, 1024},
                       Case{2048, true, 1024}, Case{1024, true, 512}, Case{1 << 20, true, 1024}})
    EXPECT_EQ(triangle_jmax(c.Q, c.capped), c.JMAX) << "Q = " << c.Q;
}

// The workers' runs, put together, are the points computed one after the
// other in the order the sum is defined: bit for bit, and the display sees
// every point once, in increasing order, after a single start.
TEST(Triangle, ParallelGenerationEqualsThePointByPointSum) {
  const int Q = 4096;
  const int JMAX = triangle_jmax(Q, true);
  Generation g;
  generate(g, Q, Q, JMAX);

  const float K1 = angle_step(Q);
  for (int I = 0; I <= Q; ++I) {
    float sum = 0.0f;
    for (int j = 1; j <= JMAX; j += 2) {
      const float J = static_cast<float>(j);
      sum = triangle_cosine((K1 * J) * static_cast<float>(I)) / (J * J) + sum;
    }
    ASSERT_EQ(g.real[I], sum) << "point " << I;
    ASSERT_EQ(g.imaginary[I], 0.0f) << "point " << I;
  }
  EXPECT_EQ(g.progress.starts, 1);
  ASSERT_EQ(g.progress.points.size(), static_cast<std::size_t>(Q) + 1);
  for (int I = 0; I <= Q; ++I) ASSERT_EQ(g.progress.points[I], I);
}

// The system may refuse threads (a process limit, scarce memory): the
// preparation goes on with those it got, or in the calling thread alone,
// with the same floats and the same display.
TEST(Triangle, WorkersThatCannotStartLeaveTheSameFloats) {
  class Granting final : public WorkerThreads {
   public:
    explicit Granting(unsigned granted) : granted_(granted) {}
    unsigned wanted() const override { return 8; }
    bool start(std::vector<std::thread>& threads, std::function<void()> work) override {
      ++asked;
      if (threads.size() >= granted_) return false;
      return WorkerThreads::start(threads, std::move(work));
    }
    unsigned asked = 0;

   private:
    unsigned granted_;
  };
  const int Q = 1 << 14;
  const int JMAX = triangle_jmax(Q, false);
  Generation all;
  generate(all, Q, Q, JMAX);
  for (const unsigned granted : {0u, 1u, 3u}) {
    Granting threads(granted);
    Generation g;
    g.real.assign(static_cast<std::size_t>(Q) + 1, 7.0f);
    g.imaginary.assign(static_cast<std::size_t>(Q) + 1, 7.0f);
    fill_triangle(angle_step(Q), {g.real, g.imaginary, Q}, JMAX, g.progress, threads);
    EXPECT_EQ(threads.asked, granted + 1) << granted;  // no more asking once refused
    EXPECT_EQ(std::memcmp(g.real.data(), all.real.data(), g.real.size() * sizeof(float)), 0) << granted;
    EXPECT_EQ(g.imaginary, std::vector<float>(g.imaginary.size(), 0.0f)) << granted;
    EXPECT_EQ(g.progress.points, all.progress.points) << granted;
  }
}

// Under taskset (or any affinity mask) the workers are as many as the
// processors the mask leaves, not as many as the machine has.
TEST(Triangle, WorkersAreAsManyAsTheProcessorsTheProcessMayUse) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &saved)) {
      CPU_SET(cpu, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned with_one = usable_processors();
  ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(with_one, 1u);
  EXPECT_LE(usable_processors(), static_cast<unsigned>(CPU_COUNT(&saved)));
}

// A display may end the program part way through (Ctrl-C during the
// preparation): the exception reaches the caller once the workers have
// stopped, and the display is called no more.
TEST(Triangle, DisplayEndingTheGenerationStopsTheWorkers) {
  struct Ended {};
  class EndingAt final : public ProgressDisplay {
   public:
    void start(int) override {}
    void show_progress(int I) override {
      ++calls;
      if (I == 1000) throw Ended{};
    }
    int calls = 0;
  } display;
  const int Q = 1 << 16;
  std::vector<float> real(static_cast<std::size_t>(Q) + 1), imaginary(real.size());
  EXPECT_THROW(fill_triangle(angle_step(Q), {real, imaginary, Q}, triangle_jmax(Q, false), display), Ended);
  EXPECT_EQ(display.calls, 1001);
}

// The distance from a to the true cosine in units of the last place of a
// float near the true value.
double ulps_off(float computed, float x) {
  const long double exact = std::cos(static_cast<long double>(x));
  const int exponent = std::ilogb(static_cast<float>(exact));
  const long double ulp = std::ldexp(1.0L, std::max(exponent, -126) - 23);
  return static_cast<double>(std::fabs(static_cast<long double>(computed) - exact) / ulp);
}

TEST(TriangleCosine, WithinOneUlpOfTheTrueCosineUpToMillionsOfRadians) {
  std::mt19937 random(12345);
  double worst = 0.0;
  // Random arguments over the whole range the generator can reach (N = 20
  // gives up to pi * 2^20 radians), and more near zero.
  for (float top : {1.0f, 100.0f, 1e4f, 4e6f, 8e6f}) {
    std::uniform_real_distribution<float> pick(0.0f, top);
    for (int n = 0; n < 200000; ++n) {
      const float x = pick(random);
      worst = std::max(worst, ulps_off(triangle_cosine(x), x));
    }
  }
  // The arguments of the generator itself at Q = 2^20, where the harmonics
  // make the angle nearly an odd multiple of pi/2 (cosine near zero).
  const int Q = 1 << 20;
  const float K1 = angle_step(Q);
  for (int J = 1; J < Q / 2; J += 997)
    for (int I = 0; I <= Q; I += 4099) {
      const float x = (K1 * static_cast<float>(J)) * static_cast<float>(I);
      worst = std::max(worst, ulps_off(triangle_cosine(x), x));
    }
  // Floats closest to multiples of pi/2, where reduction errors would show.
  for (int k = 1; k < (1 << 22); k += 4093) {
    const float x = static_cast<float>(k * 1.57079632679489661923);
    for (float y : {std::nextafter(x, 0.0f), x, std::nextafter(x, 1e9f)})
      worst = std::max(worst, ulps_off(triangle_cosine(y), y));
  }
  EXPECT_LE(worst, 1.0);
  EXPECT_EQ(triangle_cosine(0.0f), 1.0f);
}

// The cosine as first written, with both polynomials evaluated and one of
// them chosen by the quadrant: the generator's floats were defined by it,
// so the faster form must give the same float for every argument.
float cosine_with_both_polynomials(float x) {
  constexpr double pio2_1 = 0x1.921fb54800000p+0, pio2_2 = -0x1.de973dc800000p-31,
                   pio2_3 = -0x1.9d9cceba3f91fp-62, two_over_pi = 0x1.45f306dc9c883p-1,
                   round_to_whole = 0x1.8p52;
  constexpr double s3 = -1.0 / 6, s5 = 1.0 / 120, s7 = -1.0 / 5040, s9 = 1.0 / 362880, s11 = -1.0 / 39916800;
  constexpr double c2 = -1.0 / 2, c4 = 1.0 / 24, c6 = -1.0 / 720, c8 = 1.0 / 40320, c10 = -1.0 / 3628800,
                   c12 = 1.0 / 479001600;
  const double d = x;
  const double shifted = d * two_over_pi + round_to_whole;
  const std::uint64_t quadrant = std::bit_cast<std::uint64_t>(shifted);
  const double k = shifted - round_to_whole;
  const double r = ((d - k * pio2_1) - k * pio2_2) - k * pio2_3;
  const double r2 = r * r;
  const double sine = r + r * r2 * (s3 + r2 * (s5 + r2 * (s7 + r2 * (s9 + r2 * s11))));
  const double cosine = 1.0 + r2 * (c2 + r2 * (c4 + r2 * (c6 + r2 * (c8 + r2 * (c10 + r2 * c12)))));
  const double chosen = (quadrant & 1) != 0 ? sine : cosine;
  const std::uint64_t sign = ((quadrant + 1) & 2) << 62;
  return std::bit_cast<float>(
      static_cast<float>(std::bit_cast<double>(std::bit_cast<std::uint64_t>(chosen) ^ sign)));
}

TEST(TriangleCosine, SameFloatAsWithBothPolynomials) {
  std::mt19937 random(2024);
  // Every bit pattern from 0 to 2^23 radians is equally likely, so small
  // arguments are tried as often as large ones; both signs.
  std::uniform_int_distribution<std::uint32_t> pattern(0, std::bit_cast<std::uint32_t>(8388608.0f));
  int differing = 0;
  for (int n = 0; n < 2000000; ++n) {
    const float x = std::bit_cast<float>(pattern(random)) * (n % 2 == 0 ? 1.0f : -1.0f);
    if (std::bit_cast<std::uint32_t>(triangle_cosine(x)) != std::bit_cast<std::uint32_t>(cosine_with_both_polynomials(x)))
      ++differing;
  }
  // Next to the quadrant boundaries, where the choice of polynomial flips.
  for (int k = 1; k < (1 << 22); k += 1021) {
    const float x = static_cast<float>(k * 1.57079632679489661923);
    for (float y : {std::nextafter(x, 0.0f), x, std::nextafter(x, 1e9f)})
      if (std::bit_cast<std::uint32_t>(triangle_cosine(y)) != std::bit_cast<std::uint32_t>(cosine_with_both_polynomials(y)))
        ++differing;
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace fft
