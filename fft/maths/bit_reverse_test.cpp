#include "bit_reverse.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace fft {
namespace {

TEST(BitReversePermute, PutsEightPointsIntoBitReversedOrderAndLeavesZeroAndQ) {
  std::vector<float> row(9);
  std::iota(row.begin(), row.end(), 0.0f);
  bit_reverse_permute(row, 3);
  EXPECT_EQ(row, (std::vector<float>{0, 4, 2, 6, 1, 5, 3, 7, 8}));
}

TEST(BitReversePermute, TwoPointsStayAsTheyAre) {
  std::vector<float> row{5, 6, 7};
  bit_reverse_permute(row, 1);
  EXPECT_EQ(row, (std::vector<float>{5, 6, 7}));
}

TEST(BitReversePermute, IsItsOwnInverse) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  for (int N = 1; N <= 16; ++N) {
    std::vector<float> row((1u << N) + 1);
    for (float& v : row) v = value(random);
    const std::vector<float> original = row;
    bit_reverse_permute(row, N);
    if (N >= 2) {
      EXPECT_NE(row, original) << "N = " << N;
    }
    EXPECT_EQ(row.front(), original.front());
    EXPECT_EQ(row.back(), original.back());
    bit_reverse_permute(row, N);
    EXPECT_EQ(row, original) << "N = " << N;
  }
}

TEST(ReversedIndex, MatchesTestingEachBitInTurn) {
  for (int N = 1; N <= 20; ++N) {
    for (unsigned I : {0u, 1u, 2u, 3u, 5u, (1u << N) - 1, (1u << N) / 3, (1u << N) - 2}) {
      if (I >= (1u << N)) continue;
      unsigned J = 0;
      for (int K = 0; K <= N - 1; ++K)
        if ((I & (1u << K)) != 0) J += 1u << (N - 1 - K);
      EXPECT_EQ(reversed_index(I, N), J) << "I = " << I << ", N = " << N;
    }
  }
}

}  // namespace
}  // namespace fft
