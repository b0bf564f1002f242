#pragma once
// Test support: run a test body on every code path this processor can run.

#include <gtest/gtest.h>

#include <string>

#include "code_path.hpp"

namespace fft::testing {

// Forces a code path for its lifetime, then restores the one before.
class ForcedCodePath {
 public:
  explicit ForcedCodePath(CodePath path) : before_(active_code_path()) { force_code_path(path); }
  ~ForcedCodePath() { force_code_path(before_); }
  ForcedCodePath(const ForcedCodePath&) = delete;
  ForcedCodePath& operator=(const ForcedCodePath&) = delete;

 private:
  CodePath before_;
};

// Calls body() once per runnable path, with that path forced and named in
// any failure inside.
template <class Body>
void on_every_code_path(Body body) {
  for (CodePath path : runnable_code_paths()) {
    ForcedCodePath forced(path);
    SCOPED_TRACE("code path " + std::string(code_path_name(path)));
    body();
  }
}

}  // namespace fft::testing
