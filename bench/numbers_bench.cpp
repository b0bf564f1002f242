// The suite's correctly rounded sine, cosine, arctangent and exponential
// beside the C library's float functions, per call, over a run of
// arguments from the ranges the programs use, and over large arguments.
//   build/bench/numbers_bench

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "numbers/elementary.hpp"

namespace {

std::vector<float> arguments(float low, float high) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> between(low, high);
  std::vector<float> xs(4096);
  for (float& x : xs) x = between(random);
  return xs;
}

// Both sides are called through a pointer to a wrapper, the same way.
void per_call(benchmark::State& state, float (*f)(float), float low, float high) {
  const std::vector<float> xs = arguments(low, high);
  for (auto _ : state) {
    for (float x : xs) benchmark::DoNotOptimize(f(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(xs.size()));
}

float suite_sine(float x) { return numbers::sine(x); }
float suite_cosine(float x) { return numbers::cosine(x); }
float suite_arctangent(float x) { return numbers::arctangent(x); }
float suite_exponential(float x) { return numbers::exponential(x); }
float library_sin(float x) { return std::sin(x); }
float library_cos(float x) { return std::cos(x); }
float library_atan(float x) { return std::atan(x); }
float library_exp(float x) { return std::exp(x); }

// Angles up to 16 turns; up to 2^20 radians; beyond (the exact reduction).
constexpr float turns = 32.0f * 3.1415927f;
BENCHMARK_CAPTURE(per_call, suite_sine_16_turns, suite_sine, -turns, turns);
BENCHMARK_CAPTURE(per_call, library_sin_16_turns, library_sin, -turns, turns);
BENCHMARK_CAPTURE(per_call, suite_cosine_16_turns, suite_cosine, -turns, turns);
BENCHMARK_CAPTURE(per_call, library_cos_16_turns, library_cos, -turns, turns);
BENCHMARK_CAPTURE(per_call, suite_sine_below_2e20, suite_sine, -0x1p20f, 0x1p20f);
BENCHMARK_CAPTURE(per_call, library_sin_below_2e20, library_sin, -0x1p20f, 0x1p20f);
BENCHMARK_CAPTURE(per_call, suite_sine_large, suite_sine, 0x1p20f, 1e30f);
BENCHMARK_CAPTURE(per_call, library_sin_large, library_sin, 0x1p20f, 1e30f);
// Ratios s/c of a polar form; and large ones.
BENCHMARK_CAPTURE(per_call, suite_arctangent, suite_arctangent, -8.0f, 8.0f);
BENCHMARK_CAPTURE(per_call, library_atan, library_atan, -8.0f, 8.0f);
BENCHMARK_CAPTURE(per_call, suite_arctangent_large, suite_arctangent, 1e3f, 1e30f);
BENCHMARK_CAPTURE(per_call, library_atan_large, library_atan, 1e3f, 1e30f);
// The decays of the theorem programs.
BENCHMARK_CAPTURE(per_call, suite_exponential, suite_exponential, -20.0f, 0.0f);
BENCHMARK_CAPTURE(per_call, library_exp, library_exp, -20.0f, 0.0f);

}  // namespace

BENCHMARK_MAIN();
