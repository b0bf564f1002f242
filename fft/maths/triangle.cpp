#include "triangle.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "triangle_cosine.hpp"
#include "worker_threads.hpp"

namespace fft {
namespace {

// Below this many cosines a generation is done in the calling thread.
constexpr long serial_limit = 1L << 18;
// About this many cosines per run of points handed to a worker: a few
// milliseconds, so that the display follows the work closely. Runs shorter
// than 64 points make the vector loop noticeably slower.
constexpr long cosines_per_run = 1L << 22;
constexpr long shortest_run = 64;

struct Run {
  int first = 0;
  int count = 0;
};

std::vector<Run> cut_into_runs(int points, long harmonics) {
  const long wanted = std::max(1L, cosines_per_run / std::max(1L, harmonics));
  const int length = static_cast<int>(std::clamp(wanted, shortest_run, static_cast<long>(triangle_run_limit)));
  std::vector<Run> runs;
  for (int first = 0; first < points; first += length) runs.push_back({first, std::min(length, points - first)});
  return runs;
}

long compute_run(float K1, const TriangleTarget& target, int JMAX, const Run& run) {
  const long cosines = add_triangle_harmonics(K1, run.first, run.count, JMAX, target.real.data() + run.first);
  if (!target.imaginary.empty())
    std::fill_n(target.imaginary.begin() + run.first, run.count, 0.0f);
  return cosines;
}

}  // namespace

int triangle_jmax(int Q, bool capped_at_1024) {
  const int half = Q / 2;
  return capped_at_1024 && half > 1024 ? 1024 : half;
}

long fill_triangle(float K1, const TriangleTarget& target, int JMAX, ProgressDisplay& progress) {
  WorkerThreads system_threads;
  return fill_triangle(K1, target, JMAX, progress, system_threads);
}

long fill_triangle(float K1, const TriangleTarget& target, int JMAX, ProgressDisplay& progress,
                   WorkerThreads& worker_threads) {
  const int points = target.last_point + 1;
  progress.start(points);
  const long harmonics = JMAX >= 1 ? (JMAX + 1) / 2 : 0;

  if (static_cast<long>(points) * harmonics < serial_limit) {
    long cosines = 0;
    for (int I = 0; I < points; ++I) {
      cosines += compute_run(K1, target, JMAX, {I, 1});
      progress.show_progress(I);
    }
    return cosines;
  }

  // Workers take runs in order; the calling thread waits for each run to be
  // finished and then shows the progress of its points. Where no worker
  // could be started, the calling thread takes the runs itself.
  const std::vector<Run> runs = cut_into_runs(points, harmonics);
  std::vector<std::atomic<bool>> finished(runs.size());
  std::atomic<std::size_t> next_run{0};
  std::atomic<long> cosines{0};
  std::atomic<bool> stopping{false};
  const auto take_run = [&]() {
    const std::size_t run = next_run.fetch_add(1);
    if (run >= runs.size()) return false;
    cosines.fetch_add(compute_run(K1, target, JMAX, runs[run]), std::memory_order_relaxed);
    finished[run].store(true, std::memory_order_release);
    finished[run].notify_one();
    return true;
  };
  // If the display ends the program, the workers are told to stop and are
  // joined before the flags go away.
  struct Joined {
    std::atomic<bool>& stopping;
    std::vector<std::thread> threads;
    ~Joined() {
      stopping.store(true);
      for (std::thread& thread : threads) thread.join();
    }
  } workers{stopping, {}};
  const unsigned wanted = std::clamp(worker_threads.wanted(), 1u, static_cast<unsigned>(runs.size()));
  for (unsigned w = 0; w < wanted; ++w)
    if (!worker_threads.start(workers.threads, [&] {
          while (!stopping.load(std::memory_order_relaxed) && take_run()) {
          }
        }))
      break;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    if (workers.threads.empty())
      while (!finished[run].load(std::memory_order_acquire) && take_run()) {
      }
    finished[run].wait(false, std::memory_order_acquire);
    for (int I = runs[run].first; I < runs[run].first + runs[run].count; ++I) progress.show_progress(I);
  }
  return cosines.load();
}

}  // namespace fft
