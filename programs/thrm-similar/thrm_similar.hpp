#pragma once
// thrm-similar: the similarity theorem. One cycle of a SIN^2 pulse of peak
// 32, centred on 32 points, of a half-width the user types: a wider pulse
// has a narrower and higher spectrum, a narrower pulse a wider, lower one.

#include "catalogue.hpp"
#include "dft_core.hpp"
#include "program_main.hpp"

namespace thrm_similar {

class ThrmSimilar final : public dft::DftCore {
 public:
  explicit ThrmSimilar(console::Console& con);

  // The main menu until its exit entry.
  [[noreturn]] void run();
  // Passes of width, pulse, tables and plot while the answer is "Y" or "y".
  void similarity_illustration();

 private:
  void show_intro_text();
  // Asks for the width and brings it within 1 to Q/2, saying so.
  void ask_width();
  void fill_pulse();
  // The answer to "MORE (Y/N)?": true for another pass.
  bool wants_more();

  // The half-width of the pulse in samples, as typed (not rounded); the
  // last pass's width, 0 before the first.
  float F9 = 0.0f;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "thrm-similar",
    "Illustrates the similarity theorem with one cycle of a SIN^2 pulse of peak\n"
    "32 centred on 32 points. Menu key 1 shows an explanatory text, then asks\n"
    "\"WIDTH ?\": the pulse's half-width in samples, 1 to 16 (a larger width is\n"
    "taken as 16, a smaller one as 1, with a message; a fraction is used as\n"
    "typed, its rows rounded). It shows the pulse, its spectrum F(COS), F(SIN),\n"
    "and a plot of the magnitudes above and the pulse below: the wider the\n"
    "pulse, the narrower and higher its spectrum. At \"MORE (Y/N)?\" the key Y\n"
    "or y asks for another width; any other key returns to the menu, where key\n"
    "2 ends the program. Enter continues at every \"C/R TO CONTINUE?\".",
    catalogue::description("thrm-similar")};

}  // namespace thrm_similar
