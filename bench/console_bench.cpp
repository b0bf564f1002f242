// How fast the console model prints: long listings must cost what the model
// costs, not what a terminal costs to draw every line.

#include <benchmark/benchmark.h>

#include "console.hpp"
#include "number_format.hpp"

namespace {

// A device that throws every picture away and never has a key.
class DiscardingDevice final : public console::Device {
 public:
  std::string wait_key() override { return "\r"; }
  std::optional<std::string> poll_key() override { return std::nullopt; }
  void show(const console::ScreenState&, console::ShowReason) override { ++shown; }
  console::TimeOfDay time_of_day() override { return {}; }
  long shown = 0;
};

// One line of a harmonic table: the frequency in free format, four spaces,
// four values under "##.#####_    ".
void HarmonicTableLines(benchmark::State& state) {
  DiscardingDevice device;
  console::Console con(device);
  float k = 0.0f;
  for (auto _ : state) {
    con.print_number(k, console::After::stay);
    con.print_text("    ", console::After::stay);
    con.use_pattern("##.#####_    ");
    con.print_number(0.5f * k, console::After::stay);
    con.print_number(-0.00001f, console::After::stay);
    con.print_number(0.11111f, console::After::stay);
    con.print_number(0.0f);
    k = k < 15.0f ? k + 1.0f : 0.0f;
  }
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(HarmonicTableLines);

void FormatFree(benchmark::State& state) {
  float value = 0.1234567f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(console::format_free(value));
    value += 1.0f;
  }
}
BENCHMARK(FormatFree);

}  // namespace
