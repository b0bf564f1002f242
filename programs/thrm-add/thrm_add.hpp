#pragma once
// thrm-add: the addition theorem. The spectrum of a rising exponential edge
// plus the spectrum of a falling one, transformed back, gives the sum of the
// two edges; transforming that sum directly gives the same spectrum.

#include "catalogue.hpp"
#include "dft_core.hpp"
#include "program_main.hpp"

namespace thrm_add {

class ThrmAdd final : public dft::DftCore {
 public:
  explicit ThrmAdd(console::Console& con);

  // The main menu until its exit entry.
  [[noreturn]] void run();
  // Both tests, straight through; their only inputs are C/R pauses.
  void addition_illustration();

 private:
  // Indices in free format and values in "##.#####", never converted: this
  // program has no polar form.
  void print_spectrum_table(int column) override;

  // The next block of the explanatory text.
  void show_intro_text();
  // Y1 on rows 0 to Q/2-1.
  void generate_rising_edge();
  // Y2 on rows Q/2 to Q-1, starting at A1, where Y1 would be at x = Q/2.
  void generate_falling_edge();

  float A1 = 0.0f;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "thrm-add",
    "Illustrates the addition theorem on 32 points: the transform of a sum of\n"
    "two time functions is the sum of their transforms. Menu key 1 runs two\n"
    "tests, key 2 ends the program. Test 1 builds a rising exponential edge\n"
    "1-EXP(-I/5) on rows 0 to 15 and a falling edge A1*EXP(-(I-16)/5) on rows\n"
    "16 to 31, prints each with its spectrum F(COS), F(SIN) and plots the\n"
    "magnitudes above the time function; it then adds the two spectra and\n"
    "transforms the sum back, which gives both edges again. Test 2 transforms\n"
    "the sum of the two edges directly: its spectrum is the summed one. Enter\n"
    "continues at every \"C/R TO CONTINUE?\".",
    catalogue::description("thrm-add")};

}  // namespace thrm_add
