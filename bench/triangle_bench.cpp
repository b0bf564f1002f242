// The preparation of the triangle test function, in cosines per second:
// all points of Q = 2^N with JMAX = Q/2 (the uncapped programs), shown by
// no display, and the single-thread kernel on its own.
#include <benchmark/benchmark.h>

#include <vector>

#include "progress.hpp"
#include "script_device.hpp"
#include "triangle.hpp"
#include "triangle_cosine.hpp"

namespace {

constexpr float PI = 3.1415927f;

// Fills all points of Q = 2^range(0) each iteration, showing progress on this display.
void fill_triangle_repeatedly(benchmark::State& state, fft::ProgressDisplay& progress) {
  const int Q = 1 << state.range(0);
  const int JMAX = fft::triangle_jmax(Q, false);
  std::vector<float> real(static_cast<std::size_t>(Q) + 1), imaginary(real.size());
  for (auto _ : state) {
    fft::fill_triangle(2.0f * PI / static_cast<float>(Q), {real, imaginary, Q}, JMAX, progress);
    benchmark::DoNotOptimize(real.data());
  }
  const double cosines = static_cast<double>(Q + 1) * ((JMAX + 1) / 2);
  state.counters["cosines/s"] = benchmark::Counter(cosines, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FillTriangle(benchmark::State& state) {
  fft::NoProgress none;
  fill_triangle_repeatedly(state, none);
}
BENCHMARK(BM_FillTriangle)->Arg(12)->Arg(16)->Arg(17)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the flashing message on a console whose device shows
// nothing: the display's own cost, blanks included.
void BM_FillTriangleFlashing(benchmark::State& state) {
  console::ScriptDevice device;
  console::Console con(device);
  fft::FlashProgress flash(con);
  fill_triangle_repeatedly(state, flash);
}
BENCHMARK(BM_FillTriangleFlashing)->Arg(12)->Arg(16)->Arg(17)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TriangleKernelOneThread(benchmark::State& state) {
  const int Q = 1 << state.range(0);
  const int JMAX = Q / 2;
  float sums[fft::triangle_run_limit];
  int first = 0;
  for (auto _ : state) {
    fft::add_triangle_harmonics(2.0f * PI / static_cast<float>(Q), first, fft::triangle_run_limit, JMAX, sums);
    benchmark::DoNotOptimize(sums);
    first = (first + fft::triangle_run_limit) % Q;
  }
  const double cosines = static_cast<double>(fft::triangle_run_limit) * ((JMAX + 1) / 2);
  state.counters["cosines/s"] = benchmark::Counter(cosines, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TriangleKernelOneThread)->Arg(12)->Arg(16);

}  // namespace
