#pragma once
// One harmonic-analysis run: build a test function of 16 samples from known
// harmonic amplitudes, transform it by direct summation, and print the
// computed cosine and sine sums beside the amplitudes, until the answer to
// "MORE (Y/N)? " is not "Y".

#include <array>

#include "console.hpp"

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
  std::array<float, 17> Y{};
  std::array<float, 17> FCOS{};
  std::array<float, 17> FSIN{};
  std::array<float, 17> YCOS{};
  std::array<float, 17> YSIN{};

 private:
  void print_header();
  void transform();
  void print_table();
};

}  // namespace harmtab
