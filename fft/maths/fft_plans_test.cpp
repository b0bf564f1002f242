#include "fft_plans.hpp"

#include "memory_shortage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace fft {
namespace {

using Signal = std::vector<std::complex<float>>;
using Exact = std::vector<std::complex<double>>;

constexpr double epsilon = std::numeric_limits<float>::epsilon();

// One run of an engine the way a program does it: the signal goes into the
// data row (row 0 for the two-buffer engine, whose forward run starts there).
class Engine {
 public:
  enum Kind { two_buffer, in_place };
  struct Case {
    Kind kind;
    EngineChoice choice;
  };

  Engine(Case which, int N)
      : kind_(which.kind),
        size_(TransformSize::of_N(N)),
        in_place_(size_, CleanUp::yes, which.choice),
        two_buffer_(size_, CleanUp::no, which.choice),
        FC_(kind_ == two_buffer ? 3 : 1, size_),
        FS_(kind_ == two_buffer ? 3 : 1, size_) {}

  void load(const Signal& x) {
    buffers_ = {0, 1};
    for (std::size_t n = 0; n < x.size(); ++n) {
      FC_.row(0)[n] = x[n].real();
      FS_.row(0)[n] = x[n].imag();
    }
  }

  // Transforms what the last run left, as the programs' inverse does.
  Signal run(Direction direction) {
    if (kind_ == two_buffer)
      two_buffer_.run(direction, FC_, FS_, buffers_);
    else
      in_place_.run(direction, FC_.row(0), FS_.row(0));
    const int result = kind_ == two_buffer ? buffers_.BSRC : 0;
    Signal out(static_cast<std::size_t>(size_.Q()));
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = {FC_.row(result)[k], FS_.row(result)[k]};
    return out;
  }

  Signal forward(const Signal& x) {
    load(x);
    return run(forward_direction);
  }

  const BufferRows& buffers() const { return buffers_; }

 private:
  Kind kind_;
  TransformSize size_;
  InPlacePlan in_place_;
  TwoBufferPlan two_buffer_;
  FftRows FC_;
  FftRows FS_;
  BufferRows buffers_;
};

std::string name(Engine::Case which) {
  return std::string(which.kind == Engine::two_buffer ? "TwoBuffer" : "InPlace") +
         (which.choice == EngineChoice::reference ? "Reference" : "");
}

// The forward transform in double precision by direct summation, with the
// true π and exact angle indices.
Exact direct_forward(const Signal& x) {
  const std::size_t Q = x.size();
  Exact X(Q);
  for (std::size_t k = 0; k < Q; ++k) {
    std::complex<double> sum = 0.0;
    for (std::size_t n = 0; n < Q; ++n) {
      const double angle = 2.0 * M_PI * static_cast<double>((k * n) % Q) / static_cast<double>(Q);
      sum += std::complex<double>(x[n]) * std::complex<double>(std::cos(angle), std::sin(angle));
    }
    X[k] = sum / static_cast<double>(Q);
  }
  return X;
}

Signal random_signal(int N, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  Signal x(std::size_t{1} << N);
  for (auto& v : x) v = {value(random), value(random)};
  return x;
}

double largest_modulus(const Signal& x) {
  double most = 0.0;
  for (const auto& v : x) most = std::max(most, std::abs(std::complex<double>(v)));
  return most;
}

// A forward stage maps each pair to (low ± w·high)/2, which never enlarges
// the largest modulus, so an error made at one stage is not magnified by the
// later ones. Each stage adds at most about 9 ε of the largest input
// modulus: the single-precision twiddle is off by up to 5 ε (π rounded, the
// angle K1 × i rounded, the cosine rounded) and the butterfly's four
// roundings add up to 4 ε more. After N stages the error is below 10·N·ε.
double forward_tolerance(int N, const Signal& x) { return 10.0 * N * epsilon * largest_modulus(x); }

class EveryEngine : public ::testing::TestWithParam<Engine::Case> {};

TEST_P(EveryEngine, AgreesWithTheDirectTransformInDoublePrecision) {
  for (int N = 1; N <= 12; ++N) {
    const Signal x = random_signal(N, 100u + static_cast<unsigned>(N));
    Engine engine(GetParam(), N);
    const Signal X = engine.forward(x);
    const Exact expected = direct_forward(x);
    double worst = 0.0;
    for (std::size_t k = 0; k < X.size(); ++k)
      worst = std::max(worst, std::abs(std::complex<double>(X[k]) - expected[k]));
    EXPECT_LE(worst, forward_tolerance(N, x)) << name(GetParam()) << ", N = " << N;
  }
}

TEST_P(EveryEngine, InverseOfTheForwardResultGivesBackTheInput) {
  for (int N = 1; N <= 12; ++N) {
    const Signal x = random_signal(N, 200u + static_cast<unsigned>(N));
    Engine engine(GetParam(), N);
    engine.forward(x);
    const Signal back = engine.run(inverse_direction);
    // Forward stages scale the sum of squares by 1/2, inverse stages by 2:
    // each is a unitary map times a constant, so the relative error in the
    // root of the sum of squares grows by at most the forward bound per stage,
    // over 2N stages.
    double error = 0.0;
    double size = 0.0;
    for (std::size_t n = 0; n < x.size(); ++n) {
      error += std::norm(std::complex<double>(back[n]) - std::complex<double>(x[n]));
      size += std::norm(std::complex<double>(x[n]));
    }
    EXPECT_LE(std::sqrt(error), 2.0 * 10.0 * N * epsilon * std::sqrt(size)) << name(GetParam()) << ", N = " << N;
  }
}

TEST_P(EveryEngine, TwoPointsGiveHalfTheSumAndHalfTheDifference) {
  Engine engine(GetParam(), 1);
  const Signal X = engine.forward({{0.75f, 0.0f}, {0.25f, 0.0f}});
  EXPECT_EQ(X[0].real(), 0.5f);
  EXPECT_EQ(X[1].real(), 0.25f);
  EXPECT_EQ(X[0].imag(), 0.0f);
  // sin(PI) of single-precision π is a residue; cleaned up to 0 in-place.
  EXPECT_NEAR(X[1].imag(), 0.0f, 1e-7f);
}

TEST_P(EveryEngine, ConstantInputHasOnlyTheZeroFrequency) {
  for (int N : {1, 4, 10}) {
    Engine engine(GetParam(), N);
    const Signal X = engine.forward(Signal(std::size_t{1} << N, {0.75f, 0.0f}));
    EXPECT_NEAR(X[0].real(), 0.75f, 1e-7f) << N;
    for (std::size_t k = 0; k < X.size(); ++k) {
      if (k != 0) {
        EXPECT_NEAR(X[k].real(), 0.0f, 1e-6f) << N << " " << k;
      }
      EXPECT_NEAR(X[k].imag(), 0.0f, 1e-6f) << N << " " << k;
    }
  }
}

TEST_P(EveryEngine, AlternatingInputHasOnlyTheHalfSamplingFrequency) {
  for (int N : {1, 4, 10}) {
    const std::size_t Q = std::size_t{1} << N;
    Signal x(Q);
    for (std::size_t n = 0; n < Q; ++n) x[n] = {n % 2 == 0 ? 1.0f : -1.0f, 0.0f};
    Engine engine(GetParam(), N);
    const Signal X = engine.forward(x);
    for (std::size_t k = 0; k < Q; ++k) {
      EXPECT_NEAR(X[k].real(), k == Q / 2 ? 1.0f : 0.0f, 1e-6f) << N << " " << k;
      EXPECT_NEAR(X[k].imag(), 0.0f, 1e-6f) << N << " " << k;
    }
  }
}

TEST_P(EveryEngine, SixteenPointTriangleShowsHalfEachOddHarmonicAtKAndSixteenMinusK) {
  // Harmonics 1, 3, 5, 7 with amplitudes 1/J², summed in single precision.
  const float K1 = 2.0f * PI / 16.0f;
  Signal x(16);
  for (int I = 0; I <= 15; ++I) {
    float sum = 0.0f;
    for (int J = 1; J <= 7; J += 2)
      sum = std::cos(K1 * static_cast<float>(J) * static_cast<float>(I)) / static_cast<float>(J * J) + sum;
    x[static_cast<std::size_t>(I)] = {sum, 0.0f};
  }
  Engine engine(GetParam(), 4);
  const Signal X = engine.forward(x);
  std::vector<double> expected(16, 0.0);
  expected[1] = expected[15] = 0.5;
  expected[3] = expected[13] = 1.0 / 18.0;
  expected[5] = expected[11] = 1.0 / 50.0;
  expected[7] = expected[9] = 1.0 / 98.0;
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_NEAR(X[k].real(), expected[k], 1e-6) << name(GetParam()) << " FC(" << k << ")";
    EXPECT_NEAR(X[k].imag(), 0.0, 1e-6) << name(GetParam()) << " FS(" << k << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Fft, EveryEngine,
                         ::testing::Values(Engine::Case{Engine::two_buffer, EngineChoice::fast},
                                           Engine::Case{Engine::in_place, EngineChoice::fast},
                                           Engine::Case{Engine::two_buffer, EngineChoice::reference},
                                           Engine::Case{Engine::in_place, EngineChoice::reference}),
                         [](const auto& info) { return name(info.param); });

TEST(TwoBufferEngine, LeavesTheResultInRowBsrcWithTheRowsAlwaysDiffering) {
  for (int N : {1, 2, 3}) {
    Engine engine({Engine::two_buffer, EngineChoice::fast}, N);
    engine.forward(Signal(std::size_t{1} << N));
    // One swap per stage, starting from source row 0.
    EXPECT_EQ(engine.buffers().BSRC, N % 2) << N;
    EXPECT_EQ(engine.buffers().BDST, 1 - N % 2) << N;
  }
}

TEST(TwoBufferEngine, RunBeforeAnyForwardRunTransformsTheAllZeroRows) {
  const TransformSize size = TransformSize::of_N(3);
  const TwoBufferPlan plan(size, CleanUp::no);
  FftRows FC(3, size);
  FftRows FS(3, size);
  BufferRows buffers;  // both rows 0, as at program start
  plan.run(inverse_direction, FC, FS, buffers);
  for (int r = 0; r <= 2; ++r)
    for (float v : FC.row(r)) EXPECT_EQ(v, 0.0f);
  EXPECT_NE(buffers.BSRC, buffers.BDST);
}

// Memory the system refuses for a transform's data is said with the size
// and what it was for; a shortage said deeper down is passed on as it is.
TEST(MemoryShortage, SaysWhatTheMemoryWasForAndHowMuch) {
  const TransformSize size = TransformSize::of_N(20);
  try {
    allocated("data rows", size, std::size_t{12} << 20, []() -> int { throw std::bad_alloc(); });
    FAIL() << "no shortage";
  } catch (const MemoryShortage& shortage) {
    EXPECT_STREQ(shortage.what(), "N = 20: 12 MB of data rows");
  }
  try {
    allocated("transform tables", size, 1, [&]() -> int { throw MemoryShortage("data rows", TransformSize::of_N(3), 100); });
    FAIL() << "no shortage";
  } catch (const MemoryShortage& shortage) {
    EXPECT_STREQ(shortage.what(), "N = 3: under 1 MB of data rows");
  }
}

}  // namespace
}  // namespace fft
