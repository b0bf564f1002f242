// What the history of scrolled rows costs: the listing of a 2^20-point
// spectrum (524,288 rows) printed through the Console, and the memory the
// history holds afterwards, which must stay within 64 MB.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "console.hpp"
#include "fft_listing.hpp"

namespace {

class DiscardingDevice final : public console::Device {
 public:
  std::string wait_key() override { return "\r"; }
  std::optional<std::string> poll_key() override { return std::nullopt; }
  void show(const console::ScreenState&, console::ShowReason) override {}
  console::TimeOfDay time_of_day() override { return {}; }
};

// The N = 20 listing of the triangle programs: its values are the odd
// harmonics' 1/J^2 and tiny residues elsewhere, so every row is full width.
void ListingOfTwoToTheTwenty(benchmark::State& state) {
  const int Q = 1 << 20;
  std::vector<float> real(Q), imaginary(Q);
  for (int I = 0; I < Q; ++I) {
    real[I] = I % 2 == 1 ? 0.5f / static_cast<float>(I) / static_cast<float>(I) : -1e-7f;
    imaginary[I] = std::sin(static_cast<float>(I)) * 1e-7f;
  }
  double bytes = 0, rows = 0;
  for (auto _ : state) {
    DiscardingDevice device;
    console::Console con(device);
    fft::print_fft_table(con, {"###", "+##.#####"}, real, imaginary);
    rows = static_cast<double>(con.history().size());
    bytes = static_cast<double>(con.history().memory_bytes());
  }
  state.counters["history_rows"] = rows;
  state.counters["history_MB"] = bytes / (1024.0 * 1024.0);
  state.counters["bytes_per_row"] = bytes / rows;
}
BENCHMARK(ListingOfTwoToTheTwenty)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
