#include "progress.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_device.hpp"
#include "triangle.hpp"

namespace fft {
namespace {

constexpr std::string_view message_row = "                     PREPARING DATA - PLEASE WAIT";

bool screen_is_blank(const console::Console& con) {
  for (int row = 1; row <= 25; ++row)
    if (con.text_screen().row_text(row).find_first_not_of(' ') != std::string::npos) return false;
  return true;
}

std::string row_of(const console::Console& con, int row) {
  std::string text = con.text_screen().row_text(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The message is shown after points 0, 4, 8, ..., Q: Q/4 + 1 times, each
// time after a blank screen, and it stays until the next multiple of 4.
TEST(FlashProgress, FlashesAfterEveryFourthPointIncludingZeroAndQ) {
  for (int Q : {4, 16, 64}) {
    console::ScriptDevice device;
    console::Console con(device);
    con.print_text("PREPARING DATA INPUT - PLEASE WAIT!");
    int blanks = 0;
    bool blank_each_time = true;
    FlashProgress flash(con, [&] {
      ++blanks;
      blank_each_time = blank_each_time && screen_is_blank(con);
    });
    flash.start(Q + 1);
    for (int I = 0; I <= Q; ++I) {
      flash.show_progress(I);
      EXPECT_EQ(row_of(con, 10), message_row) << "Q = " << Q << ", after point " << I;
      EXPECT_EQ(con.cursor_row(), 11);
    }
    EXPECT_EQ(blanks, Q / 4 + 1) << "Q = " << Q;
    EXPECT_TRUE(blank_each_time);
  }
}

TEST(FlashProgress, DrivenByFillTriangleFromPointZero) {
  console::ScriptDevice device;
  console::Console con(device);
  std::vector<int> flashed_after;
  int points_seen = 0;
  FlashProgress flash(con, [&] { flashed_after.push_back(points_seen); });
  class Counting final : public ProgressDisplay {
   public:
    Counting(ProgressDisplay& inner, int& seen) : inner(inner), seen(seen) {}
    void start(int points) override { inner.start(points); }
    void show_progress(int I) override {
      seen = I;
      inner.show_progress(I);
    }
    ProgressDisplay& inner;
    int& seen;
  } counting(flash, points_seen);
  std::vector<float> real(33), imaginary(33);
  fill_triangle(2.0f * 3.1415927f / 32.0f, {real, imaginary, 32}, 16, counting);
  EXPECT_EQ(flashed_after, (std::vector<int>{0, 4, 8, 12, 16, 20, 24, 28, 32}));
}

// The clock of the script device gives one reading per call.
struct BlinkFixture {
  console::ScriptDevice device;
  console::Console con{device};
};

TEST(BlinkProgress, FlagStartingAtOneShowsTheMessageAtTheFirstSwitch) {
  BlinkFixture f;
  // start at 100; points read 100.5, 101, 101.01 (switch: message),
  // 101.5, 102.02 (switch: blank), 102.5, 103.03 (switch: message).
  f.device.set_clock({100, 100.5, 101, 101.01, 101.5, 102.02, 102.5, 103.03});
  f.con.print_text("FUNCTION MENU");
  BlinkProgress blink(f.con, true);
  blink.start(7);
  const std::vector<std::string> row10_after = {"", "", message_row.data(), message_row.data(), "", "",
                                                message_row.data()};
  for (int I = 0; I < 7; ++I) {
    blink.show_progress(I);
    if (I < 2) {
      EXPECT_EQ(row_of(f.con, 1), "FUNCTION MENU") << "nothing changes in the first second";
    } else {
      EXPECT_EQ(row_of(f.con, 10), row10_after[I]) << "after point " << I;
    }
  }
  EXPECT_EQ(f.device.clock_reads(), 8);
}

TEST(BlinkProgress, FlagKeptBetweenGenerationsStartsAtZeroAndClearsFirst) {
  BlinkFixture f;
  f.device.set_clock({0, 1.5, 2, 2.6, 10, 11.5});
  f.con.print_text("FUNCTION MENU");
  BlinkProgress blink(f.con, false);
  blink.start(3);               // next switch after 1
  blink.show_progress(0);       // 1.5: flag 0 -> 1, clears the screen
  EXPECT_TRUE(screen_is_blank(f.con));
  blink.show_progress(1);       // 2: not after 2.5
  blink.show_progress(2);       // 2.6: flag 1 -> 0, the message
  EXPECT_EQ(row_of(f.con, 10), message_row);
  EXPECT_EQ(blink.flag(), 0.0f);
  blink.start(1);               // 10: the flag stays 0
  blink.show_progress(0);       // 11.5: flag 0 -> 1, clears again
  EXPECT_TRUE(screen_is_blank(f.con));
  EXPECT_EQ(blink.flag(), 1.0f);

  BlinkFixture g;
  g.device.set_clock({0, 1.5});
  BlinkProgress reset_each_time(g.con, true);
  reset_each_time.start(1);
  reset_each_time.show_progress(0);
  EXPECT_EQ(row_of(g.con, 10), message_row);
}

// The console is told how far the preparation has come, for a status line:
// the points done of the generation's total, from its first point on.
TEST(PreparationProgress, TheConsoleLearnsThePointsDoneOfTheGenerationsTotal) {
  console::ScriptDevice device;
  console::Console con(device);
  FlashProgress flash(con, [] {});
  BlinkProgress blink(con, true);
  for (ProgressDisplay* display : {static_cast<ProgressDisplay*>(&flash), static_cast<ProgressDisplay*>(&blink)}) {
    for (int expected_total : {17, 9}) {
      display->start(expected_total);
      for (int I = 0; I < expected_total; ++I) {
        display->show_progress(I);
        ASSERT_TRUE(con.notes().working);
        EXPECT_EQ(con.notes().work.done, I + 1);
        EXPECT_EQ(con.notes().work.total, expected_total);
      }
    }
  }
}

}  // namespace
}  // namespace fft
