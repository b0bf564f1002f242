// The preparation of the triangle test function: all points of Q = 2^N
// with JMAX = Q/2 (the uncapped programs), in points per second and in
// cosines evaluated per second, shown by no display and by the flashing
// one; and the single-thread kernel on its own, with and without the early
// end of each point's sum.
#include <benchmark/benchmark.h>

#include <vector>

#include "progress.hpp"
#include "script_device.hpp"
#include "triangle.hpp"
#include "triangle_sums.hpp"

namespace {

constexpr float PI = 3.1415927f;

// Fills all points of Q = 2^range(0) each iteration, showing progress on this display.
void fill_triangle_repeatedly(benchmark::State& state, fft::ProgressDisplay& progress) {
  const int Q = 1 << state.range(0);
  const int JMAX = fft::triangle_jmax(Q, false);
  std::vector<float> real(static_cast<std::size_t>(Q) + 1), imaginary(real.size());
  long cosines = 0;
  for (auto _ : state) {
    cosines = fft::fill_triangle(2.0f * PI / static_cast<float>(Q), {real, imaginary, Q}, JMAX, progress);
    benchmark::DoNotOptimize(real.data());
  }
  const double plain = static_cast<double>(Q + 1) * ((JMAX + 1) / 2);
  state.counters["points/s"] = benchmark::Counter(Q + 1.0, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["cosines/s"] =
      benchmark::Counter(static_cast<double>(cosines), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["fewer"] = plain / static_cast<double>(cosines);
}

void BM_FillTriangle(benchmark::State& state) {
  fft::NoProgress none;
  fill_triangle_repeatedly(state, none);
}
BENCHMARK(BM_FillTriangle)->Arg(12)->Arg(16)->Arg(18)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the flashing message on a console whose device shows
// nothing: the display's own cost, blanks included.
void BM_FillTriangleFlashing(benchmark::State& state) {
  console::ScriptDevice device;
  console::Console con(device);
  fft::FlashProgress flash(con);
  fill_triangle_repeatedly(state, flash);
}
BENCHMARK(BM_FillTriangleFlashing)->Arg(16)->Arg(18)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The flashing display alone, for every point of Q = 2^20: what it costs the
// thread that follows the workers.
void BM_FlashingDisplayAlone(benchmark::State& state) {
  console::ScriptDevice device;
  console::Console con(device);
  fft::FlashProgress flash(con);
  const int Q = 1 << 20;
  for (auto _ : state)
    for (int I = 0; I <= Q; ++I) flash.show_progress(I);
  state.counters["flashes/s"] = benchmark::Counter(Q / 4 + 1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FlashingDisplayAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// One kernel run of triangle_run_limit points after another through the
// whole of Q = 2^range(0), on one thread.
template <bool early_end>
void BM_TriangleKernelOneThread(benchmark::State& state) {
  const int Q = 1 << state.range(0);
  const int JMAX = Q / 2;
  float sums[fft::triangle_run_limit];
  int first = 0;
  long cosines = 0;
  for (auto _ : state) {
    const float K1 = 2.0f * PI / static_cast<float>(Q);
    if constexpr (early_end) {
      cosines += fft::add_triangle_harmonics(K1, first, fft::triangle_run_limit, JMAX, sums);
    } else {
      fft::add_triangle_harmonics_plain(K1, first, fft::triangle_run_limit, JMAX, sums);
      cosines += static_cast<long>(fft::triangle_run_limit) * ((JMAX + 1) / 2);
    }
    benchmark::DoNotOptimize(sums);
    first = (first + fft::triangle_run_limit) % Q;
  }
  state.counters["cosines/s"] = benchmark::Counter(static_cast<double>(cosines), benchmark::Counter::kIsRate);
}
BENCHMARK_TEMPLATE(BM_TriangleKernelOneThread, false)->Arg(12)->Arg(16);
BENCHMARK_TEMPLATE(BM_TriangleKernelOneThread, true)->Arg(12)->Arg(16);

}  // namespace
