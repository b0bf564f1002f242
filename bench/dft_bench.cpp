// The direct-summation kernel that dirtime-b times: Q² terms, each with two
// cosines and two sines, for the core's 32 points and the largest trial.

#include <benchmark/benchmark.h>

#include "console.hpp"
#include "dft_core.hpp"

namespace {

class SilentDevice final : public console::Device {
 public:
  std::string wait_key() override { return "\r"; }
  std::optional<std::string> poll_key() override { return std::nullopt; }
  void show(const console::Picture&, console::ShowReason) override {}
  console::TimeOfDay time_of_day() override { return {}; }
};

// The trials' input: an impulse of height Q, transformed forward.
void Transform(benchmark::State& state) {
  const int Q = static_cast<int>(state.range(0));
  SilentDevice device;
  console::Console con(device);
  dft::DftCore core(con, Q);
  core.SRC = 1;
  core.DST = 2;
  core.DIV = core.Q;
  core.SGN = -1;
  core.C(0, 1) = core.Q;
  for (auto _ : state) {
    for (int K = 0; K <= Q; ++K) core.C(K, 2) = core.S(K, 2) = 0.0f;
    core.transform();
    benchmark::DoNotOptimize(core.C(Q - 1, 2));
  }
  state.counters["terms/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * Q * Q, benchmark::Counter::kIsRate);
}
BENCHMARK(Transform)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
