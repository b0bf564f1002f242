// The suite's two FFT engines beside FFTW's single-precision complex
// transform and KissFFT, at N = 10, 16 and 20, in one run; at the end each
// one's time as a ratio to FFTW's. The comparison libraries are optional.
// The in-place engine's bit reversal is also timed alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bit_reverse.hpp"
#include "code_path.hpp"
#include "fft_plans.hpp"

#ifdef LAB_HAVE_FFTW
#include <fftw3.h>
#endif
#ifdef LAB_HAVE_KISSFFT
#include <kiss_fft.h>
#endif

namespace {

constexpr int sizes[] = {10, 16, 20};

std::vector<float> random_values(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  std::vector<float> values(count);
  for (float& v : values) v = value(random);
  return values;
}

// Rows FC and FS of Q + 1 points, row `row` of each holding the first
// `count` random values of seeds 1 and 2, as the programs hold the data.
struct RandomRows {
  fft::FftRows FC;
  fft::FftRows FS;
  RandomRows(int rows, fft::TransformSize size, int row, std::size_t count) : FC(rows, size), FS(rows, size) {
    const auto re = random_values(count, 1);
    const auto im = random_values(count, 2);
    std::copy(re.begin(), re.end(), FC.row(row).begin());
    std::copy(im.begin(), im.end(), FS.row(row).begin());
  }
};

// The suite's engines transform in place and scale the forward run by 1/Q;
// alternating forward and inverse runs keeps the data at their size, so no
// run slows down on denormal numbers. Both directions cost the same.
void two_buffer(benchmark::State& state, int N) {
  const fft::TransformSize size = fft::TransformSize::of_N(N);
  const fft::TwoBufferPlan plan(size, fft::CleanUp::no);
  RandomRows data(3, size, 0, static_cast<std::size_t>(size.Q()));
  auto& [FC, FS] = data;
  fft::BufferRows buffers{0, 1};
  bool forward = true;
  for (auto _ : state) {
    plan.run(forward ? fft::forward_direction : fft::inverse_direction, FC, FS, buffers);
    forward = !forward;
    benchmark::ClobberMemory();
  }
}

// The in-place engine's data in a row of FftRows, as the programs hold them.
void in_place(benchmark::State& state, int N) {
  const fft::TransformSize size = fft::TransformSize::of_N(N);
  const fft::InPlacePlan plan(size, fft::CleanUp::yes);
  RandomRows data(2, size, 1, static_cast<std::size_t>(size.Q()) + 1);
  auto& [FC, FS] = data;
  bool forward = true;
  for (auto _ : state) {
    plan.run(forward ? fft::forward_direction : fft::inverse_direction, FC.row(1), FS.row(1));
    forward = !forward;
    benchmark::ClobberMemory();
  }
}

// The in-place engine's last step alone: both rows put into natural order.
void bit_reverse(benchmark::State& state, int N) {
  const fft::TransformSize size = fft::TransformSize::of_N(N);
  RandomRows data(2, size, 1, static_cast<std::size_t>(size.Q()) + 1);
  auto& [FC, FS] = data;
  for (auto _ : state) {
    fft::bit_reverse_permute(FC.row(1), N);
    fft::bit_reverse_permute(FS.row(1), N);
    benchmark::ClobberMemory();
  }
}

#ifdef LAB_HAVE_FFTW
void fftw(benchmark::State& state, int N) {
  const int Q = 1 << N;
  auto* in = fftwf_alloc_complex(static_cast<std::size_t>(Q));
  auto* out = fftwf_alloc_complex(static_cast<std::size_t>(Q));
  // Planning with FFTW_MEASURE overwrites the arrays, so fill them after it.
  fftwf_plan plan = fftwf_plan_dft_1d(Q, in, out, FFTW_FORWARD, FFTW_MEASURE);
  const auto values = random_values(2 * static_cast<std::size_t>(Q), 3);
  for (int i = 0; i < Q; ++i) {
    in[i][0] = values[2 * static_cast<std::size_t>(i)];
    in[i][1] = values[2 * static_cast<std::size_t>(i) + 1];
  }
  // Out of place, the input is kept: every run transforms the same data.
  for (auto _ : state) {
    fftwf_execute(plan);
    benchmark::ClobberMemory();
  }
  fftwf_destroy_plan(plan);
  fftwf_free(in);
  fftwf_free(out);
}
#endif

#ifdef LAB_HAVE_KISSFFT
void kissfft(benchmark::State& state, int N) {
  const int Q = 1 << N;
  kiss_fft_cfg config = kiss_fft_alloc(Q, 0, nullptr, nullptr);
  std::vector<kiss_fft_cpx> in(static_cast<std::size_t>(Q));
  std::vector<kiss_fft_cpx> out(static_cast<std::size_t>(Q));
  const auto values = random_values(2 * static_cast<std::size_t>(Q), 3);
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = {values[2 * i], values[2 * i + 1]};
  for (auto _ : state) {
    kiss_fft(config, in.data(), out.data());
    benchmark::ClobberMemory();
  }
  kiss_fft_free(config);
}
#endif

// Keeps each run's time per transform, by engine and N, besides the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the engine; a single run
    // stands for itself.
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string& name = run.run_name.function_name;
      const auto slash = name.find('/');
      const int N = std::stoi(name.substr(slash + 1));
      auto& by_size = times_[name.substr(0, slash)];
      if (median || medians_.count(name) == 0) by_size[N] = run.GetAdjustedRealTime();
      if (median) medians_.insert(name);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void print_ratios() const {
    const auto reference = times_.find("fftw");
    if (reference == times_.end()) {
      std::printf("\nFFTW's single-precision library was not found when this was built: no ratios.\n");
      return;
    }
    std::printf("\nTime per transform as a ratio to FFTW's (single precision, FFTW_MEASURE):\n");
    std::printf("%-12s", "engine");
    for (int N : sizes) std::printf("%10s", ("N = " + std::to_string(N)).c_str());
    std::printf("\n");
    for (const char* engine : {"two_buffer", "in_place", "bit_reverse", "kissfft", "fftw"}) {
      const auto found = times_.find(engine);
      if (found == times_.end()) continue;
      const auto& by_size = found->second;
      std::printf("%-12s", engine);
      for (int N : sizes) {
        const auto mine = by_size.find(N);
        const auto theirs = reference->second.find(N);
        if (mine == by_size.end() || theirs == reference->second.end())
          std::printf("%10s", "-");
        else
          std::printf("%10.2f", mine->second / theirs->second);
      }
      std::printf("\n");
    }
  }

 private:
  std::map<std::string, std::map<int, double>> times_;
  std::set<std::string> medians_;
};

void register_engine(const char* name, void (*engine)(benchmark::State&, int)) {
  for (int N : sizes)
    benchmark::RegisterBenchmark((std::string(name) + "/" + std::to_string(N)).c_str(), engine, N)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  register_engine("two_buffer", two_buffer);
  register_engine("in_place", in_place);
  register_engine("bit_reverse", bit_reverse);
#ifdef LAB_HAVE_FFTW
  register_engine("fftw", fftw);
#else
  std::printf("FFTW's single-precision library (libfftw3-dev) was not found: not compared.\n");
#endif
#ifdef LAB_HAVE_KISSFFT
  register_engine("kissfft", kissfft);
#else
  std::printf("KissFFT (libkissfft-dev) was not found: not compared.\n");
#endif
  std::printf("Code path of the suite's engines: %s (LAB_CODE_PATH chooses another)\n",
              std::string(fft::code_path_name(fft::active_code_path())).c_str());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
