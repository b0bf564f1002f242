// Checks the suite's sine, cosine, arctangent and exponential against the
// correctly rounded value for every one of the 2^32 float arguments, and
// prints the arguments near a rounding boundary whose double estimate
// rounds the wrong way (the hard cases the functions list), with their
// correct results.
//
//   exhaustive_rounding_check [--threads N] [function ...]
//
// An odd or even function's reference is taken once for x and -x. It runs
// for minutes on a dozen cores; run it niced where others work.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "estimates.hpp"
#include "float_bits.hpp"
#include "rounding.hpp"
#include "rounding_reference.hpp"

namespace {

using numbers::detail::bits_of;
using numbers::detail::float_of;
using numbers::testing::CheckedFunction;
using numbers::testing::same_float;
using numbers::testing::Symmetry;

struct Miss {
  std::uint32_t argument, got, correct;
};

// Lists keep their first entries only: a broken function would fill memory.
constexpr std::size_t list_limit = 1000;

void note(std::vector<Miss>& list, Miss m) {
  if (list.size() < list_limit) list.push_back(m);
}

struct Tally {
  std::uint64_t checked = 0;
  std::uint64_t wrong = 0;          // the suite's result is not the correct float
  std::uint64_t near_boundary = 0;  // the estimate's interval straddles a rounding boundary
  std::uint64_t outside_bound = 0;  // the estimate rounds surely, but to the wrong float
  std::vector<Miss> wrong_results, hard_cases, bound_failures;
};

void check_one(const CheckedFunction& f, float x, float correct, Tally& tally) {
  ++tally.checked;
  const float got = f.suite(x);
  if (!same_float(got, correct)) {
    ++tally.wrong;
    note(tally.wrong_results, {bits_of(x), bits_of(got), bits_of(correct)});
  }
  const double y = f.estimate(x);
  float surely;
  if (numbers::detail::rounds_surely(y, surely)) {
    if (!same_float(surely, correct)) {
      ++tally.outside_bound;
      note(tally.bound_failures, {bits_of(x), bits_of(surely), bits_of(correct)});
    }
  } else {
    ++tally.near_boundary;
    const float plain = static_cast<float>(y);
    if (!same_float(plain, correct)) note(tally.hard_cases, {bits_of(x), bits_of(plain), bits_of(correct)});
  }
}

void merge(Tally& into, Tally& from) {
  into.checked += from.checked;
  into.wrong += from.wrong;
  into.near_boundary += from.near_boundary;
  into.outside_bound += from.outside_bound;
  for (auto [target, source] : {std::pair{&into.wrong_results, &from.wrong_results},
                                 std::pair{&into.hard_cases, &from.hard_cases},
                                 std::pair{&into.bound_failures, &from.bound_failures}})
    target->insert(target->end(), source->begin(), source->end());
}

Tally check_all(const CheckedFunction& f, int threads) {
  // With a symmetry, the arguments of the positive sign bit, each with its
  // negative; without, all 2^32 bit patterns.
  const std::uint64_t patterns = f.symmetry == Symmetry::none ? (std::uint64_t{1} << 32) : (std::uint64_t{1} << 31);
  constexpr std::uint64_t chunk = std::uint64_t{1} << 20;
  std::atomic<std::uint64_t> next{0};
  std::mutex lock;
  Tally total;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      numbers::testing::RoundingReference reference;
      Tally mine;
      for (;;) {
        const std::uint64_t start = next.fetch_add(chunk);
        if (start >= patterns) break;
        for (std::uint64_t b = start; b < start + chunk; ++b) {
          const float x = float_of(static_cast<std::uint32_t>(b));
          const float correct = reference.value(f, x);
          check_one(f, x, correct, mine);
          if (f.symmetry != Symmetry::none) {
            const float negative_correct = f.symmetry == Symmetry::odd ? -correct : correct;
            check_one(f, -x, negative_correct, mine);
          }
        }
      }
      std::lock_guard<std::mutex> guard(lock);
      merge(total, mine);
    });
  }
  for (auto& w : workers) w.join();
  for (auto* list : {&total.wrong_results, &total.hard_cases, &total.bound_failures})
    std::sort(list->begin(), list->end(), [](const Miss& a, const Miss& b) { return a.argument < b.argument; });
  return total;
}

void print_list(const char* title, const std::vector<Miss>& list) {
  std::printf("  %s: %zu\n", title, list.size());
  for (const Miss& m : list)
    std::printf("    {0x%08" PRIx32 "u, 0x%08" PRIx32 "u},  // %a: estimate rounds to %a, correct %a\n", m.argument,
                m.correct, float_of(m.argument), float_of(m.got), float_of(m.correct));
}

}  // namespace

int main(int argc, char** argv) {
  int threads = 12;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
      threads = std::max(1, std::atoi(argv[++i]));
    } else {
      names.emplace_back(argv[i]);
    }
  }
  bool all_correct = true;
  for (const CheckedFunction& f : numbers::testing::checked_functions()) {
    if (!names.empty() && std::find(names.begin(), names.end(), f.name) == names.end()) continue;
    const auto began = std::chrono::steady_clock::now();
    const Tally tally = check_all(f, threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s: %" PRIu64 " arguments in %.0f s on %d threads: %" PRIu64 " wrong, %" PRIu64
                " near a rounding boundary, %" PRIu64 " outside the estimate's bound\n",
                f.name.c_str(), tally.checked, seconds, threads, tally.wrong, tally.near_boundary,
                tally.outside_bound);
    print_list("hard cases (near a boundary, estimate rounds the wrong way)", tally.hard_cases);
    print_list("wrong results", tally.wrong_results);
    print_list("outside the bound", tally.bound_failures);
    std::fflush(stdout);
    all_correct = all_correct && tally.wrong == 0 && tally.outside_bound == 0;
  }
  return all_correct ? 0 : 1;
}
