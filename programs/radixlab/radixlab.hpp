#pragma once
// radixlab: a workbench for the in-place FFT. Two functions of Q = 2^N
// complex points, typed in by hand or generated as the triangle wave,
// transformed forward and back, and multiplied point by point.

#include <span>

#include "catalogue.hpp"
#include "console.hpp"
#include "fft_listing.hpp"
#include "fft_plans.hpp"
#include "program_main.hpp"
#include "progress.hpp"

namespace radixlab {

class Radixlab {
 public:
  Radixlab(console::Console& con, fft::TransformSize size)
      : con(con), plan(size, fft::CleanUp::yes), FC(3, size), FS(3, size), blink(con, false) {}

  // The main menu until its exit entry ends the program.
  [[noreturn]] void run();

 private:
  void function_menu();
  void manual_entry(int function);
  void triangle();
  void show_function();
  void forward_transform();
  void inverse_transform();
  void product();
  fft::TransformResult transform();
  int Q() const { return plan.size().Q(); }
  static constexpr fft::ListingFormat listing_format{"####", "+##.######"};

  console::Console& con;
  fft::InPlacePlan plan;
  // Row 1 is function 1 and row 2 function 2; row 0 is never filled.
  fft::FftRows FC;
  fft::FftRows FS;
  // The current function: 0 until one is typed or generated, so a transform
  // chosen first works on the all-zero row 0.
  int FN = 0;
  fft::Direction direction = fft::forward_direction;
  // The message blinks by the clock; its flag starts at 0 once and keeps its
  // phase from one generation to the next.
  fft::BlinkProgress blink;
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "radixlab",
    "A workbench for the in-place radix-2 FFT on two functions of Q = 2^N complex\n"
    "points (N from 1 to 20). Menu key 1 opens the function menu: type function 1\n"
    "or 2 point by point (9999 ends the entry, 9998 backs up one point) or\n"
    "generate the triangle wave into function 1. Keys 2 and 3 transform the\n"
    "current function forward and back with the time it took; key 4 multiplies\n"
    "function 1 by function 2 point by point into function 1; key 5 ends the\n"
    "program. Every step ends with a listing of the function it produced.",
    catalogue::description("radixlab")};

}  // namespace radixlab
