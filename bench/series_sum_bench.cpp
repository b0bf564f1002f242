// A long Fourier-series sum: a whole run of sersum1 and of sersum2 with a
// number of terms that grows by factors of ten. The sixteen angles cost 16
// sine or cosine evaluations per term (half as many terms for sersum1,
// which sums only the odd harmonics), so the time grows with the terms; the
// largest counts a user can type end at the single-precision counter's
// limit, some 16.8 million terms, and take seconds.

#include <benchmark/benchmark.h>

#include <string>

#include "script_device.hpp"
#include "sersum1.hpp"
#include "sersum2.hpp"

namespace {

template <void (*program)(console::Console&)>
void WholeRun(benchmark::State& state) {
  const std::string reply = std::to_string(state.range(0)) + "\n";
  for (auto _ : state) {
    console::ScriptDevice device(reply);
    console::run_on_device(device, program);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(WholeRun<sersum1::run>)->Name("sersum1")->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeRun<sersum2::run>)->Name("sersum2")->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
