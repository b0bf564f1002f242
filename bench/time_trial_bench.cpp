// The transform dirtime-a times: frequencies 0 to Q/2 from a table of
// cosines and sines, two multiplications and two additions a term, for 8
// points and the largest trial. Beside the engine's kernel (dft_bench) it
// shows what taking the trigonometry out of the loop saves.

#include <benchmark/benchmark.h>

#include "console.hpp"
#include "dirtime_a.hpp"

namespace {

class SilentDevice final : public console::Device {
 public:
  std::string wait_key() override { return "\r"; }
  std::optional<std::string> poll_key() override { return std::nullopt; }
  void show(const console::Picture&, console::ShowReason) override {}
  console::TimeOfDay time_of_day() override { return {}; }
};

void HalfSpectrumTransform(benchmark::State& state) {
  const int Q = static_cast<int>(state.range(0));
  SilentDevice device;
  console::Console con(device);
  dirtime_a::DirtimeA trial(con);
  trial.set_Q(static_cast<float>(Q));
  trial.SRC = 1;
  trial.DST = 2;
  trial.DIV = trial.Q;
  trial.SGN = -1;
  trial.C(0, 1) = trial.Q;
  trial.prepare_size();
  for (auto _ : state) {
    for (int K = 0; K <= Q; ++K) trial.C(K, 2) = trial.S(K, 2) = 0.0f;
    trial.half_spectrum_transform();
    benchmark::DoNotOptimize(trial.C(Q / 2, 2));
  }
  state.counters["terms/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * (Q / 2 + 1) * Q, benchmark::Counter::kIsRate);
}
BENCHMARK(HalfSpectrumTransform)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
