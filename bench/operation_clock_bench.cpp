// What the two operation timers really spend: a whole run of opclock-a and
// of opclock-b, and the same screen work without the timed loop. The
// difference is the loop: on a current machine 300,000 multiplications take
// some 150 microseconds, 300,000 sines over a millisecond. A difference near
// zero would mean the build had dropped the operations whose results nothing
// reads.

#include <benchmark/benchmark.h>

#include "opclock_a.hpp"
#include "opclock_b.hpp"
#include "script_device.hpp"

namespace {

template <void (*program)(console::Console&)>
void WholeRun(benchmark::State& state) {
  for (auto _ : state) {
    console::ScriptDevice device;
    console::run_on_device(device, program);
  }
}

void ScreenWorkAlone(benchmark::State& state) {
  for (auto _ : state) {
    console::ScriptDevice device;
    console::run_on_device(device, [](console::Console& con) {
      con.clear_screen();
      con.locate(10, 15);
      con.print_text("CALCULATING MULTIPLICATION TIME - PLEASE WAIT");
      const float T0 = con.clock_seconds();
      con.print_text("");
      con.print_text("");
      con.print_text("TIME REQUIRED FOR FLOATING POINT MULTIPLY = ", console::After::stay);
      con.print_number((con.clock_seconds() - T0) / 300000.0f, console::After::stay);
      con.print_text("SECONDS.");
    });
  }
}

BENCHMARK(ScreenWorkAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeRun<opclock_a::run>)->Name("opclock-a")->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeRun<opclock_b::run>)->Name("opclock-b")->Unit(benchmark::kMicrosecond);

}  // namespace
