/*
 * Checks the permutation against hand-written results, against itself applied twice, and entry by
 * entry through reversed_index on the code paths. Since that last check trusts reversed_index, the
 * final test compares it with a plain bit loop.
 */
#include "bit_reverse.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "code_path_testing.hpp"
#include <random>
#include <vector>

namespace fft {
namespace {

// With three bits, 1 = 001 goes to 4 = 100 and 3 = 011 to 6 = 110, while 0, 2, 5 and 7 read the
// same both ways.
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
    // With N = 1 the permutation changes nothing, so a difference can be demanded only from N = 2
    // on.
    if (N >= 2) {
      EXPECT_NE(row, original) << "N = " << N;
    }
    EXPECT_EQ(row.front(), original.front());
    EXPECT_EQ(row.back(), original.back());
    bit_reverse_permute(row, N);
    EXPECT_EQ(row, original) << "N = " << N;
  }
}

// Entry i ends at reversed_index(i) for every size, whichever way the
// tiles are moved; the row's neighbours in memory are never touched.
TEST(BitReversePermute, SendsEveryEntryToItsReversedIndexOnEveryCodePath) {
  testing::on_every_code_path([] {
    for (int N = 1; N <= 20; ++N) {
      const unsigned Q = 1u << N;
      // One guard of -1 on each side of the Q + 1 entries. The values run up to 2^20, which a
      // float still holds exactly.
      std::vector<float> padded(Q + 3, -1.0f);
      std::iota(padded.begin() + 1, padded.end() - 1, 0.0f);
      bit_reverse_permute(std::span<float>(padded.data() + 1, Q + 1), N);
      ASSERT_EQ(padded.front(), -1.0f) << "N = " << N;
      ASSERT_EQ(padded.back(), -1.0f) << "N = " << N;
      ASSERT_EQ(padded[Q + 1], static_cast<float>(Q)) << "N = " << N;
      for (unsigned i = 0; i < Q; ++i)
        ASSERT_EQ(padded[1 + reversed_index(i, N)], static_cast<float>(i)) << "N = " << N << ", i = " << i;
    }
  });
}

TEST(ReversedIndex, MatchesTestingEachBitInTurn) {
  for (int N = 1; N <= 20; ++N) {
    for (unsigned I : {0u, 1u, 2u, 3u, 5u, (1u << N) - 1, (1u << N) / 3, (1u << N) - 2}) {
      // For small N some of the fixed indices do not fit in N bits, which reversed_index requires.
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
