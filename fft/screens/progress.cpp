#include "progress.hpp"

#include <cmath>

namespace fft {
namespace {

// Long enough for a showing of the blank screen to be seen, and taken at
// most twice a second: the flashing stays visible and costs about 6 per
// cent of the main thread's time, while the points are computed meanwhile.
constexpr auto blank_hold = std::chrono::milliseconds(30);
constexpr auto between_holds = std::chrono::milliseconds(500);

}  // namespace

FlashProgress::FlashProgress(console::Console& con) : con(con), blank([this] { default_blank(); }) {}

void FlashProgress::default_blank() {
  if (std::chrono::steady_clock::now() - last_hold < between_holds) return;
  con.hold_picture(blank_hold);
  last_hold = std::chrono::steady_clock::now();
}

void FlashProgress::show_progress(int I) {
  count.point_done(con, I);
  const float quarter = static_cast<float>(I) / 4.0f;
  if (quarter != std::floor(quarter)) return;
  con.clear_screen();
  blank();
  con.locate(10, 22);
  con.print_text(preparing_message);
}

void BlinkProgress::start(int points) {
  count.start(points);
  NEXT = con.clock_seconds() + 1.0f;
  if (flag_starts_at_one) FLAG = 1.0f;
}

void BlinkProgress::show_progress(int I) {
  count.point_done(con, I);
  const float now = con.clock_seconds();
  if (!(now > NEXT)) return;
  FLAG = 1.0f - FLAG;
  if (FLAG == 1.0f) {
    con.clear_screen();
  } else {
    con.locate(10, 22);
    con.print_text(preparing_message);
  }
  NEXT = now + 1.0f;
}

}  // namespace fft
