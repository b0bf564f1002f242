#pragma once
// thrm-shift: the shifting theorem. An impulse of height 32 gives magnitude 1
// at every frequency; moving it along the time axis keeps the magnitudes and
// turns each frequency's phase in proportion to the frequency and the shift.

#include "catalogue.hpp"
#include "dft_core.hpp"
#include "program_main.hpp"

namespace thrm_shift {

class ThrmShift final : public dft::DftCore {
 public:
  explicit ThrmShift(console::Console& con);

  // The main menu until its exit entry.
  [[noreturn]] void run();
  // The impulse at time 0, then shifted impulses while the answer is "Y".
  void shift_illustration();

 private:
  void show_intro_text();
  // A shift whose row the time column has, asked until one comes.
  void ask_shift();

  float SHIFT = 0.0f;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "thrm-shift",
    "Illustrates the shifting theorem with an impulse of height 32 on 32\n"
    "points. Menu key 1 runs the illustration, key 2 ends the program. The\n"
    "impulse at time 0 has magnitude 1 and phase 0 at every frequency. At\n"
    "\"AMOUNT OF SHIFT (0-31)?\" type a shift s: the impulse moves to row s, the\n"
    "magnitudes stay 1 and frequency K turns by 11.25*K*s degrees. Tables show\n"
    "F(MAG) and F(THETA); the plot shows the magnitudes above and the phases\n"
    "(-180 to +180) below. A shift of 32 lies outside the transformed rows and\n"
    "gives an all-zero spectrum; a shift below 0 or above 32 is refused. At\n"
    "\"CONTINUE ILLUSTRATION ? (Y/N)\" capital Y asks for another shift, any\n"
    "other key returns to the menu. Enter continues at \"C/R TO CONTINUE?\".",
    catalogue::description("thrm-shift")};

}  // namespace thrm_shift
