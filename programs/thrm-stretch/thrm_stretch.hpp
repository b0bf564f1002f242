#pragma once
// thrm-stretch: the stretching theorem. Z1 = +8, -8, +8, -8 is analysed on
// 16 points, then spread over every second point of 32 and analysed again:
// the spectrum comes back twice over the doubled range, at half the height.

#include "catalogue.hpp"
#include "dft_core.hpp"
#include "program_main.hpp"

namespace thrm_stretch {

class ThrmStretch final : public dft::DftCore {
 public:
  explicit ThrmStretch(console::Console& con);

  // The main menu until its exit entry.
  [[noreturn]] void run();
  // Z1 on 16 points, then with zeros interspersed on 32.
  void stretch_illustration();

 private:
  void show_intro_text();
  // Z1 = +8, -8, +8, -8 at rows 0, spacing, 2 spacing and 3 spacing; its
  // time table, transform, spectrum table and plot.
  void analyse_z1(int spacing);
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "thrm-stretch",
    "Illustrates the stretching theorem. Menu key 1 shows an explanatory text,\n"
    "then the function Z1 (+8, -8, +8, -8 followed by zeros) on 16 points and\n"
    "its spectrum as magnitude F(MAG) and phase F(THETA), and plots both: the\n"
    "magnitudes above (full scale 2), the time values below about a middle line\n"
    "(+32 to -32). Then the same four samples with a zero after each, on 32\n"
    "points: the spectrum appears twice over the doubled frequency range, at\n"
    "half the height, with the same phases. Every screen waits at \"C/R TO\n"
    "CONTINUE?\" for Enter; after the second plot the menu returns. Key 2 ends\n"
    "the program.",
    catalogue::description("thrm-stretch")};

}  // namespace thrm_stretch
