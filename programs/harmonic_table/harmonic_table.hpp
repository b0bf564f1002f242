#pragma once
// One harmonic-analysis run: build a test function of 16 samples from known
// harmonic amplitudes, transform it by direct summation, and print the
// computed cosine and sine sums beside the amplitudes, until the answer to
// "MORE (Y/N)? " is not "Y".

#include "console.hpp"
#include "sample_transform.hpp"

namespace harmtab {

class HarmonicTable {
 public:
  explicit HarmonicTable(console::Console& con) : con(con) {}
  virtual ~HarmonicTable() = default;

  void run();

 protected:
  // Fills Y(0..15) and the amplitudes YCOS and YSIN it was built from.
  virtual void build_test_function() = 0;

  console::Console& con;
  float PI = 0.0f;
  float DX = 0.0f;  // PI / 8: one period spans the 16 samples
  tutorial::Samples Y{};
  tutorial::Samples FCOS{};
  tutorial::Samples FSIN{};
  tutorial::Samples YCOS{};
  tutorial::Samples YSIN{};

 private:
  void print_table();
};

}  // namespace harmtab
