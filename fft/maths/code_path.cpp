/*
 * Picks the instruction set for the process. The processor is probed once, the environment setting
 * is read once on top of that result, and its outcome seeds the atomic that active_code_path
 * reads. Each of these is a function-local static built on first use, so callers need no set-up
 * call.
 */
#include "code_path.hpp"

#include <atomic>
#include <cstdlib>

namespace fft {
namespace {

CodePath probe_best_code_path() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  // The mask and byte-word instructions come with every processor that has
  // the foundation set in 64-bit use; the kernels use all four.
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
      __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl"))
    return CodePath::avx512;
  if (__builtin_cpu_supports("avx2")) return CodePath::avx2;
#endif
  return CodePath::sse2;
}

CodePath best_code_path() {
  static const CodePath best = probe_best_code_path();
  return best;
}

CodePath lowered(CodePath wanted) { return code_path_runs_here(wanted) ? wanted : best_code_path(); }

CodePathSetting read_code_path_setting() {
  CodePathSetting setting;
  setting.used = best_code_path();
  const char* value = std::getenv("LAB_CODE_PATH");
  if (value == nullptr || *value == '\0') return setting;
  setting.value = value;
  // Stays false unless a name matches exactly, case included: AVX2 is unknown, and used then
  // remains the best path.
  setting.known = false;
  for (CodePath path : {CodePath::sse2, CodePath::avx2, CodePath::avx512})
    if (code_path_name(path) == value) {
      setting.known = true;
      setting.lowered = !code_path_runs_here(path);
      setting.used = lowered(path);
    }
  return setting;
}

std::atomic<CodePath>& current() {
  static std::atomic<CodePath> path{code_path_setting().used};
  return path;
}

}  // namespace

std::string_view code_path_name(CodePath path) {
  switch (path) {
    case CodePath::avx512:
      return "avx512";
    case CodePath::avx2:
      return "avx2";
    case CodePath::sse2:
      break;
  }
  return "sse2";
}

// Compares enum positions, so CodePath must stay declared from the least to the most demanding
// set.
bool code_path_runs_here(CodePath path) { return static_cast<int>(path) <= static_cast<int>(best_code_path()); }

std::vector<CodePath> runnable_code_paths() {
  std::vector<CodePath> paths;
  for (CodePath path : {CodePath::sse2, CodePath::avx2, CodePath::avx512})
    if (code_path_runs_here(path)) paths.push_back(path);
  return paths;
}

CodePath active_code_path() { return current().load(std::memory_order_relaxed); }

const CodePathSetting& code_path_setting() {
  static const CodePathSetting setting = read_code_path_setting();
  return setting;
}

// Relaxed order is enough because the path is a single value that publishes no other data. An
// unrunnable path becomes the best one here too.
void force_code_path(CodePath path) { current().store(lowered(path), std::memory_order_relaxed); }

}  // namespace fft
