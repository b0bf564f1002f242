// What the Console notes beside its model for a status line: the kind of
// each wait and the steady time of each clock reading.

#include "console_notes.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "console.hpp"
#include "script_device.hpp"

namespace console {
namespace {

// Notes the wait kind at every showing of a wait.
class WaitRecorder final : public Device {
 public:
  std::string wait_key() override { return "\r"; }
  std::optional<std::string> poll_key() override { return std::nullopt; }
  void show(const ScreenState& picture, ShowReason reason) override {
    if (is_wait(reason)) waits.push_back(picture.notes->wait);
  }
  TimeOfDay time_of_day() override { return {}; }
  std::vector<WaitKind> waits;
};

TEST(ConsoleNotes, EachWaitSaysWhatItTakes) {
  WaitRecorder device;
  Console con(device);
  con.wait_key();
  con.pause();
  con.pause("DATA READY - C/R TO CONTINUE");
  con.prompt_number("N = ");
  con.prompt_text("WORD");
  EXPECT_EQ(device.waits, (std::vector<WaitKind>{WaitKind::key, WaitKind::pause, WaitKind::pause, WaitKind::reply,
                                                 WaitKind::reply}));
  EXPECT_EQ(con.notes().wait, WaitKind::none);
}

TEST(ConsoleNotes, EveryClockReadingHasItsSteadyTimeAndTheClockItselfIsUnchanged) {
  ScriptDevice device;
  device.set_clock({3600.25, 3600.25});
  Console con(device);
  EXPECT_EQ(con.notes().clock_readings, 0);
  EXPECT_EQ(con.clock_seconds(), 3600.25f);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(con.clock_seconds(), 3600.25f);  // within one tick of the programs' clock
  EXPECT_EQ(con.notes().clock_readings, 2);
  const auto between = con.notes().clock_times[1] - con.notes().clock_times[0];
  EXPECT_GE(between, std::chrono::milliseconds(2));
  EXPECT_LT(between, std::chrono::seconds(1));
}

}  // namespace
}  // namespace console
