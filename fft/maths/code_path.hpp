#pragma once
// The vector instruction sets the fast kernels are compiled for, chosen at
// run time so that one binary runs on any x86-64 processor. Every path gives
// the same floats; only the speed differs.
//
// The environment variable LAB_CODE_PATH (sse2, avx2 or avx512) forces a
// path, so that the whole suite's tests can be run on each one; a path the
// processor cannot run is lowered to the best one it can. The programs
// refuse any other value at start-up.

#include <string_view>
#include <vector>

namespace fft {

enum class CodePath { sse2, avx2, avx512 };

std::string_view code_path_name(CodePath path);

// Whether this processor (and its operating system) can run the path.
bool code_path_runs_here(CodePath path);

// Every path this processor can run, slowest first.
std::vector<CodePath> runnable_code_paths();

// The path the kernels use now: the forced one if any, otherwise the best.
CodePath active_code_path();

// A test hook: use this path from now on (lowered as above).
void force_code_path(CodePath path);

// LAB_CODE_PATH as the process found it, read once, on first use.
struct CodePathSetting {
  const char* value = nullptr;  // as set; nothing when unset or empty
  bool known = true;            // false: not sse2, avx2 or avx512
  bool lowered = false;         // a path this processor cannot run
  CodePath used = CodePath::sse2;
};
const CodePathSetting& code_path_setting();

}  // namespace fft
