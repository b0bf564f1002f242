// The two transforms the time trials time, side by side: the engine's
// kernel that dirtime-b times (Q² terms, each with two cosines and two
// sines) and the half-spectrum transform of dirtime-a (frequencies 0 to Q/2
// from a table of cosines and sines, two multiplications and two additions
// a term). Together they show what taking the trigonometry out of the loop
// saves.

#include <benchmark/benchmark.h>

#include "console.hpp"
#include "dft_core.hpp"
#include "direct_transform.hpp"
#include "dirtime_a.hpp"
#include "script_device.hpp"

namespace {

// The trials' input: an impulse of height Q, to be transformed forward.
void prepare_impulse(dft::DftCore& core) {
  core.set_forward_settings();
  core.C(0, dft::time_column) = core.Q();
}

void Transform(benchmark::State& state) {
  const int Q = static_cast<int>(state.range(0));
  const float q = static_cast<float>(Q);
  const float K1 = 2.0f * 3.14159274f / q;
  dft::Table C(Q), S(Q);
  C(0, dft::time_column) = q;
  for (auto _ : state) {
    for (int K = 0; K <= Q; ++K) C(K, dft::frequency_column) = S(K, dft::frequency_column) = 0.0f;
    dft::direct_transform(C, S, q, K1, dft::forward_settings(q));
    benchmark::DoNotOptimize(C(Q - 1, 2));
  }
  state.counters["terms/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * Q * Q, benchmark::Counter::kIsRate);
}
BENCHMARK(Transform)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

void HalfSpectrumTransform(benchmark::State& state) {
  const int Q = static_cast<int>(state.range(0));
  console::ScriptDevice device;
  console::Console con(device);
  dirtime_a::DirtimeA trial(con);
  trial.set_Q(static_cast<float>(Q));
  prepare_impulse(trial);
  trial.prepare_size();
  for (auto _ : state) {
    trial.clear_column(dft::frequency_column, Q);
    trial.half_spectrum_transform();
    benchmark::DoNotOptimize(trial.C(Q / 2, 2));
  }
  state.counters["terms/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (Q / 2 + 1) * Q, benchmark::Counter::kIsRate);
}
BENCHMARK(HalfSpectrumTransform)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
