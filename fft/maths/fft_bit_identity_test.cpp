// The fast engines give the same float as the reference engines in every
// output, on every code path this processor can run, through chains of
// forward and inverse runs. Every row, point and tail the engines must not
// read holds a NaN, so that a read past the data would show in the results.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "code_path_testing.hpp"
#include "engine_tables.hpp"
#include "fft_plans.hpp"
#include "reference_engines.hpp"
#include "two_buffer_passes.hpp"

namespace fft {
namespace {

using testing::on_every_code_path;

const float not_a_number = std::nanf("");
constexpr int sizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20};
const Direction chain[] = {forward_direction, inverse_direction, forward_direction, inverse_direction};

// Seeded values in [-1, 1]; with sparse, about half are zeros of either sign.
std::vector<float> random_values(int Q, unsigned seed, bool sparse) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  std::vector<float> values(static_cast<std::size_t>(Q));
  for (float& v : values) {
    v = value(random);
    if (sparse && random() % 2 == 0) v = random() % 2 == 0 ? 0.0f : -0.0f;
  }
  return values;
}

void fill(std::span<float> row, float v) {
  for (float& x : row) x = v;
}

// Where two rows first differ in their bits (NaNs included), or -1.
long first_difference(std::span<const float> a, std::span<const float> b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return static_cast<long>(i);
  return -1;
}

// The data of one engine run: three rows of Q + 1 points, as the programs
// with rows have. The two-buffer engine uses rows 0 and 1; the in-place
// engine row 1, as radixlab does.
struct Rows {
  Rows(int N, unsigned seed, bool sparse, int data_row)
      : FC(3, TransformSize::of_N(N)), FS(3, TransformSize::of_N(N)) {
    for (int r = 0; r <= 2; ++r) {
      fill(FC.row(r), not_a_number);
      fill(FS.row(r), not_a_number);
    }
    const auto re = random_values(1 << N, seed, sparse);
    const auto im = random_values(1 << N, seed + 1000u, sparse);
    std::copy(re.begin(), re.end(), FC.row(data_row).begin());
    std::copy(im.begin(), im.end(), FS.row(data_row).begin());
  }
  // Before a two-buffer run every row but the source one is NaN again.
  void clear_all_but(int row) {
    for (int r = 0; r <= 2; ++r)
      if (r != row) {
        fill(FC.row(r), not_a_number);
        fill(FS.row(r), not_a_number);
      }
  }
  FftRows FC, FS;
  BufferRows buffers{0, 1};
};

// One run on the data rows: the in-place engine's on row 1, the two-buffer
// engine's from row BSRC.
using InPlaceRun = std::function<void(Direction, std::span<float>, std::span<float>)>;
using TwoBufferRun = std::function<void(Direction, FftRows&, FftRows&, BufferRows&)>;

struct Difference {
  int run = -1;  // the run of the chain, or -1 if none differed
  long point = -1;
  std::string what;
};

// What a run leaves that must agree: the rows compared, and the two-buffer
// engine's row numbers.
struct Snapshot {
  std::vector<std::vector<float>> rows;
  BufferRows buffers;
};

// The rows compared after a run: all three in place; for the two-buffer
// engine the result row and the unused row 2 (the other row is scratch).
Snapshot snapshot(const Rows& rows, bool two_buffer) {
  Snapshot s{{}, rows.buffers};
  for (int r = 0; r <= 2; ++r)
    if (!two_buffer || r == rows.buffers.BSRC || r == 2) {
      s.rows.emplace_back(rows.FC.row(r).begin(), rows.FC.row(r).end());
      s.rows.emplace_back(rows.FS.row(r).begin(), rows.FS.row(r).end());
    }
  return s;
}

Difference compare(const std::vector<Snapshot>& got, const std::vector<Snapshot>& expected) {
  for (std::size_t run = 0; run < expected.size(); ++run) {
    const int r = static_cast<int>(run);
    if (got[run].buffers.BSRC != expected[run].buffers.BSRC || got[run].buffers.BDST != expected[run].buffers.BDST)
      return {r, -1, "row numbers"};
    for (std::size_t k = 0; k < expected[run].rows.size(); ++k)
      if (long p = first_difference(got[run].rows[k], expected[run].rows[k]); p >= 0)
        return {r, p, (k % 2 == 0 ? "FC" : "FS") + std::string(" row, compared row ") + std::to_string(k / 2)};
  }
  return {};
}

unsigned seed(int N, bool sparse) { return 7u * static_cast<unsigned>(N) + (sparse ? 1u : 0u); }

std::vector<Snapshot> two_buffer_chain(int N, bool sparse, const TwoBufferRun& run) {
  Rows rows(N, seed(N, sparse), sparse, 0);
  std::vector<Snapshot> after;
  for (const Direction direction : chain) {
    rows.clear_all_but(rows.buffers.BSRC);
    run(direction, rows.FC, rows.FS, rows.buffers);
    after.push_back(snapshot(rows, true));
  }
  return after;
}

// The fast engine through its plan; the stage-by-stage engine called
// itself, so that the comparison is with it whatever a plan chooses.
std::vector<Snapshot> two_buffer_chain(int N, bool sparse, EngineChoice engine) {
  const TransformSize size = TransformSize::of_N(N);
  if (engine == EngineChoice::reference) {
    const Twiddles twiddles = make_twiddles(size, CleanUp::no, TwiddleOrder::natural);
    return two_buffer_chain(N, sparse, [&](Direction direction, FftRows& FC, FftRows& FS, BufferRows& buffers) {
      fft_two_buffer_reference(twiddles, direction, FC, FS, buffers);
    });
  }
  const TwoBufferPlan plan(size, CleanUp::no, engine);
  return two_buffer_chain(N, sparse, [&](Direction direction, FftRows& FC, FftRows& FS, BufferRows& buffers) {
    plan.run(direction, FC, FS, buffers);
  });
}

std::vector<Snapshot> in_place_chain(int N, bool sparse, const InPlaceRun& run) {
  Rows rows(N, seed(N, sparse), sparse, 1);
  std::vector<Snapshot> after;
  for (const Direction direction : chain) {
    run(direction, rows.FC.row(1), rows.FS.row(1));
    after.push_back(snapshot(rows, false));
  }
  return after;
}

std::vector<Snapshot> in_place_chain(int N, bool sparse, EngineChoice engine) {
  const TransformSize size = TransformSize::of_N(N);
  if (engine == EngineChoice::reference) {
    const Twiddles twiddles = make_twiddles(size, CleanUp::yes, TwiddleOrder::bit_reversed);
    return in_place_chain(N, sparse, [&](Direction direction, std::span<float> FC, std::span<float> FS) {
      fft_in_place_reference(twiddles, direction, FC, FS);
    });
  }
  const InPlacePlan plan(size, CleanUp::yes, engine);
  return in_place_chain(N, sparse, [&](Direction direction, std::span<float> FC, std::span<float> FS) {
    plan.run(direction, FC, FS);
  });
}

// Which of its extra tables the fast in-place engine is given. Without the
// tile tables it does the last stages and the permutation apart; without
// the lane tables too it reads the last stages' twiddles from the tables
// themselves.
enum class ExtraTables { no_tiles, none };

std::vector<Snapshot> in_place_chain(int N, bool sparse, ExtraTables extra) {
  InPlaceTables tables = make_in_place_tables(TransformSize::of_N(N), CleanUp::yes, EngineChoice::fast);
  tables.tile_WC.clear();
  tables.tile_WS.clear();
  if (extra == ExtraTables::none) {
    tables.last_WC.clear();
    tables.last_WS.clear();
  }
  return in_place_chain(N, sparse, [&tables](Direction direction, std::span<float> FC, std::span<float> FS) {
    run_in_place(tables, direction, FC, FS);
  });
}

// Sparse inputs (zeros of both signs) up to N = 16.
std::vector<std::pair<int, bool>> cases() {
  std::vector<std::pair<int, bool>> all;
  for (int N : sizes) {
    all.push_back({N, false});
    if (N <= 16) all.push_back({N, true});
  }
  return all;
}

std::string describe(const Difference& d) {
  return d.run < 0 ? "none" : "run " + std::to_string(d.run) + ", " + d.what + ", point " + std::to_string(d.point);
}

std::string name(int N, bool sparse) { return "N = " + std::to_string(N) + (sparse ? " (sparse)" : ""); }

TEST(FastEngines, TwoBufferGivesTheReferenceFloatsInEveryOutput) {
  for (const auto& [N, sparse] : cases()) {
    const auto expected = two_buffer_chain(N, sparse, EngineChoice::reference);
    // Named again for the lambda: a structured binding cannot be captured by every compiler.
    on_every_code_path([&, N = N, sparse = sparse] {
      const Difference d = compare(two_buffer_chain(N, sparse, EngineChoice::fast), expected);
      EXPECT_EQ(d.run, -1) << name(N, sparse) << ": " << describe(d);
    });
  }
}

TEST(FastEngines, InPlaceGivesTheReferenceFloatsInEveryOutput) {
  for (const auto& [N, sparse] : cases()) {
    const auto expected = in_place_chain(N, sparse, EngineChoice::reference);
    // Named again for the lambda: a structured binding cannot be captured by every compiler.
    on_every_code_path([&, N = N, sparse = sparse] {
      const Difference d = compare(in_place_chain(N, sparse, EngineChoice::fast), expected);
      EXPECT_EQ(d.run, -1) << name(N, sparse) << ": " << describe(d);
      if (N <= 12) {
        const Difference no_tiles = compare(in_place_chain(N, sparse, ExtraTables::no_tiles), expected);
        EXPECT_EQ(no_tiles.run, -1) << name(N, sparse) << " without tile tables: " << describe(no_tiles);
        const Difference none = compare(in_place_chain(N, sparse, ExtraTables::none), expected);
        EXPECT_EQ(none.run, -1) << name(N, sparse) << " without lane or tile tables: " << describe(none);
      }
    });
  }
}

// The sizes compared above reach every shape of pass; for the others the
// plan must still take every stage once, in passes the kernels have (one
// to four stages), with the table the twiddles are laid out for.
TEST(FastEngines, TheTwoBufferPlanTakesEveryStageOnceAtEverySize) {
  for (int N = 1; N <= 30; ++N) {
    const TwoBufferPasses passes = two_buffer_later_passes(N);
    int stages = N <= two_buffer_first_stages ? N : two_buffer_first_stages;
    long table = 0;
    for (int p = 0; p < passes.count; ++p) {
      EXPECT_GE(passes.stages[p], 1) << "N = " << N << ", pass " << p;
      EXPECT_LE(passes.stages[p], 4) << "N = " << N << ", pass " << p;
      table += two_buffer_pass_table_size(stages, passes.stages[p]);
      stages += passes.stages[p];
    }
    EXPECT_EQ(stages, N) << "N = " << N;
    EXPECT_EQ(table, two_buffer_pass_tables_size(N)) << "N = " << N;
    // The plan's pass tables hold what the passes read, no more, no less.
    if (N <= TransformSize::largest_N) {
      EXPECT_EQ(make_two_buffer_tables(TransformSize::of_N(N), CleanUp::no, EngineChoice::fast).pass_WCS.size(),
                static_cast<std::size_t>(table))
          << "N = " << N;
    }
  }
}

// The comparison is sharp enough to see one addition done in another order:
// the reference in-place engine with the real part's two additions swapped,
// (c × wc + a) − d × ws × FSIGN, differs from it somewhere.
void in_place_reassociated(const Twiddles& tables, Direction direction, std::span<float> FC, std::span<float> FS) {
  const int N = tables.size.N();
  float* re = FC.data();
  float* im = FS.data();
  for (int M = 0; M <= N - 1; ++M) {
    const int G = 1 << (N - M);
    const int H = G / 2;
    for (int J = 0, T = 0; J <= tables.size.Q() - 1; J += G, T += 2) {
      for (int I = 0; I <= H - 1; ++I) {
        const float a = re[J + I], b = im[J + I], c = re[J + I + H], d = im[J + I + H];
        for (int k = 0; k <= 1; ++k) {
          const float wc = tables.WC[static_cast<std::size_t>(T + k)];
          const float ws = tables.WS[static_cast<std::size_t>(T + k)];
          const float new_re = (c * wc + a - d * ws * direction.FSIGN) / direction.FDIV;
          const float new_im = (c * ws * direction.FSIGN + b + d * wc) / direction.FDIV;
          re[J + I + k * H] = new_re;
          im[J + I + k * H] = new_im;
        }
      }
    }
  }
  bit_reverse_permute_reference(FC, N);
  bit_reverse_permute_reference(FS, N);
}

TEST(FastEngines, TheComparisonSeesOneReassociatedAddition) {
  for (int N : {4, 10}) {
    const Twiddles tables = make_twiddles(TransformSize::of_N(N), CleanUp::yes, TwiddleOrder::bit_reversed);
    const InPlaceRun reassociated = [&tables](Direction direction, std::span<float> FC, std::span<float> FS) {
      in_place_reassociated(tables, direction, FC, FS);
    };
    const Difference d =
        compare(in_place_chain(N, false, reassociated), in_place_chain(N, false, EngineChoice::reference));
    EXPECT_GE(d.run, 0) << "N = " << N;
  }
}

}  // namespace
}  // namespace fft
