#pragma once
// One harmonic-analysis run: build a test function of 16 samples from known
// harmonic amplitudes, transform it by direct summation, and print the
// computed cosine and sine sums beside the amplitudes, until the answer to
// the question under the table asks for no further pass.

#include <string>

#include "console.hpp"
#include "sample_transform.hpp"

namespace harmtab {

class HarmonicTable {
 public:
  // The harmonic tables transform frequencies 0 to 16 and list 0 to 15;
  // recontab transforms only the 16 it lists.
  explicit HarmonicTable(console::Console& con, int last_frequency = 16)
      : con(con), last_frequency_(last_frequency) {}
  virtual ~HarmonicTable() = default;

  void run();

 protected:
  // Fills Y(0..15) and the amplitudes YCOS and YSIN it was built from.
  virtual void build_test_function() = 0;
  // The question under the table and whatever its answer leads to; true
  // for another pass. The harmonic tables ask "MORE (Y/N)? ".
  virtual bool another_pass();
  // The key wait after a question, the key echoed behind it.
  std::string answer_key();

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

  const int last_frequency_;
};

}  // namespace harmtab
