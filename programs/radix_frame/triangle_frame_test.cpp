// The frame of the triangle programs and their start-up, driven with an
// engine that records its calls; what each program adds (its engine, its
// listing, its display) is tested with the program.
#include "triangle_frame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress_display.hpp"
#include "radix_screens.hpp"
#include "script_run.hpp"
#include "start_up.hpp"
#include "twiddles.hpp"

namespace radix {
namespace {

using console::testing::run_script;
using testing::at_key_wait;
using testing::at_prompt;
using testing::expect_main_menu;
using testing::expect_rows;
using testing::expect_timed_run;

// Lists the prepared rows unchanged and notes each call.
class RecordingEngine final : public TriangleEngine {
 public:
  // Both rows hold Q + 1 points, 5 for N = 2, and start at 99 so that a point the preparation
  // leaves unwritten stands out in the listing or in the checks.
  explicit RecordingEngine(int N)
      : size_(fft::TransformSize::of_N(N)),
        real(static_cast<std::size_t>(size_.Q()) + 1, 99.0f),
        imaginary(real.size(), 99.0f) {}

  fft::TransformSize size() const override { return size_; }
  float K1() const override { return 2.0f * fft::PI / static_cast<float>(size_.Q()); }
  // Refers to the engine's own vectors, so the preparation writes straight into what transform()
  // later hands out.
  fft::TriangleTarget triangle_rows() override { return {real, imaginary, size_.Q()}; }
  void triangle_ready() override { calls += "ready "; }
  fft::TransformResult transform(fft::Direction direction) override {
    // Directions are told apart by their sign FSIGN; the trailing space separates the entries of
    // the call log.
    calls += direction.FSIGN == fft::forward_direction.FSIGN ? "forward " : "inverse ";
    return {real, imaginary};
  }

  // Must stay declared before the rows: members are initialised in this order, real takes its
  // length from size_ and imaginary takes its own from real.
  fft::TransformSize size_;
  std::string calls;
  std::vector<float> real;
  std::vector<float> imaginary;
};

constexpr TriangleProgram with_inverse{true, false, "PREPARING", {"###", "+##.#####"}};
constexpr TriangleProgram without_inverse{false, false, "", {"###", "+##.#####"}};

// The 4-point triangle, harmonic 1 alone.
const std::vector<std::string> triangle_points{
    "  0    +1.00000     ~0.00000        2    -1.00000     ~0.00000",
    "  1    ~0.00000     ~0.00000        3    ~0.00000     ~0.00000",
};

// The script reads as key 1, Enter at the ready pause, Enter after the forward listing, key 2,
// Enter after the inverse listing, key 3. Since the engine returns its rows unchanged, both
// listings show the same points and differ in their header alone.
TEST(TriangleFrame, AnalysisPreparesTheRowsThenListsTheForwardRunAndTheInverseListsTheNextRun) {
  RecordingEngine engine(2);
  fft::NoProgress none;
  const auto run = run_script([&](console::Console& con) { run_triangle_menu(con, with_inverse, engine, none); },
                              "1\n\n2\n3");
  EXPECT_EQ(run.result.status, 0);
  // One "ready" for two transforms: the inverse run must not prepare the triangle again.
  EXPECT_EQ(engine.calls, "ready forward inverse ");
  // The imaginary parts are cleared.
  for (float value : engine.imaginary) EXPECT_EQ(value, 0.0f);
  expect_main_menu(*at_key_wait(run, 0), {"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = INVERSE TRANSFORM", "3 = EXIT"});
  const auto* ready = at_prompt(run, "DATA READY - C/R TO CONTINUE");
  ASSERT_NE(ready, nullptr);
  expect_rows(*ready, 1, {"", "", "PREPARING", "", "DATA READY - C/R TO CONTINUE?"});
  const auto* forward = at_prompt(run, "C/R TO CONTINUE:", 0);
  ASSERT_NE(forward, nullptr);
  expect_timed_run(*forward, "FREQ   F(COS)       F(SIN)       FREQ   F(COS)       F(SIN)", triangle_points);
  const auto* inverse = at_prompt(run, "C/R TO CONTINUE:", 1);
  ASSERT_NE(inverse, nullptr);
  expect_timed_run(*inverse, "TIME    AMPLITUDE   NOT USED     TIME   AMPLITUDE     NOT USED", triangle_points);
}

TEST(TriangleFrame, WithoutAPreparingLineTheReadyPauseFollowsTheTwoBlankLines) {
  RecordingEngine engine(2);
  fft::NoProgress none;
  const auto run = run_script([&](console::Console& con) { run_triangle_menu(con, without_inverse, engine, none); },
                              "1\n\n2");
  const auto* ready = at_prompt(run, "DATA READY - C/R TO CONTINUE");
  ASSERT_NE(ready, nullptr);
  // The third blank row is the one printed after the preparation; an empty preparing line adds no
  // row of its own.
  expect_rows(*ready, 1, {"", "", "", "DATA READY - C/R TO CONTINUE?"});
}

// Each script holds four keys that the menu does not offer, then the exit key. The key 3 counts as
// unknown in the two-entry menu, though it is the exit in the other one.
TEST(TriangleFrame, KeysOutsideTheMenuShowItAgainAndTheLastEntryEndsTheProgram) {
  struct Case {
    TriangleProgram program;
    std::string keys;
    std::vector<std::string> menu;
  };
  const std::vector<Case> cases{
      {with_inverse, "04x 3", {"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = INVERSE TRANSFORM", "3 = EXIT"}},
      {without_inverse, "03x 2", {"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = EXIT"}},
  };
  for (const Case& c : cases) {
    RecordingEngine engine(2);
    fft::NoProgress none;
    const auto run =
        run_script([&](console::Console& con) { run_triangle_menu(con, c.program, engine, none); }, c.keys);
    EXPECT_EQ(run.result.status, 0) << c.keys;
    EXPECT_EQ(engine.calls, "") << c.keys;
    // Five waits: the first menu and one more after each of the four rejected keys.
    for (int wait = 0; wait <= 4; ++wait) {
      const auto* screen = at_key_wait(run, wait);
      ASSERT_NE(screen, nullptr) << c.keys;
      expect_main_menu(*screen, c.menu);
    }
  }
}

// With the cap the triangle of 4096 points stops at harmonic 1023: the
// point just below Q/2 is -1.23265 instead of -1.23252.
TEST(TriangleFrame, TheCapLimitsTheHarmonicsOfTheTriangle) {
  // N = 12 gives Q = 4096, so Q/2 is 2048 and the cap makes a difference; at small sizes both
  // settings would yield the same triangle.
  for (const auto& [capped, expected] : {std::pair{false, -1.23252f}, std::pair{true, -1.23265f}}) {
    RecordingEngine engine(12);
    fft::NoProgress none;
    const TriangleProgram program{false, capped, "", {"####", "+##.#####"}};
    run_script([&](console::Console& con) { run_triangle_menu(con, program, engine, none); }, "1\n\n2");
    // The two expected values lie 0.00013 apart, so a tolerance of 0.00002 still tells them from
    // each other.
    EXPECT_NEAR(engine.real[2047], expected, 0.00002f) << (capped ? "capped" : "not capped");
  }
}

// The size starts at N = 1, so the final 20 can only come from the last answer. Numbers outside 1
// to 20 and fractions get the range message, while text that is no number gets "Redo from start";
// each of them leads to a new prompt.
TEST(StartUp, TheSizeMustBeAWholeNumberWithinTheLimits) {
  fft::TransformSize size = fft::TransformSize::of_N(1);
  const auto run = run_script([&](console::Console& con) { size = start_up(con); }, "0\n21\n2.5\n-3\nabc\n20\n");
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(size.N(), 20);
  // Prompts count from 0, so index 5 is the sixth, shown after five refused answers and still
  // holding them on the screen.
  const auto* last_prompt = at_prompt(run, "N = ", 5);
  ASSERT_NE(last_prompt, nullptr);
  expect_rows(*last_prompt, 1,
              {
                  "",
                  "INPUT NUMBER OF DATA POINTS AS 2^N",
                  "N = ? 0",
                  "N MUST BE A WHOLE NUMBER FROM 1 TO 20",
                  "N = ? 21",
                  "N MUST BE A WHOLE NUMBER FROM 1 TO 20",
                  "N = ? 2.5",
                  "N MUST BE A WHOLE NUMBER FROM 1 TO 20",
                  "N = ? -3",
                  "N MUST BE A WHOLE NUMBER FROM 1 TO 20",
                  "N = ? abc",
                  "",
                  "Redo from start",
                  "N = ?",
              });
}

// The 1 and Enter answer the size prompt and k ends the final wait. At the prompt "before" is
// already gone but the background is still the old one; the colours 15 on 1 reach the screen cells
// with the next clearing.
TEST(StartUp, TheColoursComeAfterTheFirstClearing) {
  const auto run = run_script(
      [](console::Console& con) {
        con.print_text("before");
        start_up(con, Colours{15, 1});
        con.clear_screen();
        con.wait_key();
      },
      "1\nk");
  const console::Snapshot& prompt = run.snapshots[0];
  EXPECT_EQ(prompt.row(1).find("before"), std::string::npos);
  EXPECT_NE(prompt.grid[0].background, 1) << "the first clearing keeps the colours before";
  EXPECT_EQ(run.last().grid[0].background, 1);
  EXPECT_EQ(run.last().grid[0].foreground, 15);
}

}  // namespace
}  // namespace radix
