/*
 * Runs a menu-driven session on two complex functions of Q points, kept as rows 1 and 2 of FC
 * (real parts) and FS (imaginary parts). Typing a function or generating the triangle sets FN, the
 * current function, and both transforms then work on that row in place, so a result replaces its
 * input and feeds the next step. The product reads both functions, overwrites function 1 and makes
 * it current. The order of menu choices therefore matters: a transform takes whatever was last
 * typed, generated, transformed or multiplied.
 */
#include "radixlab.hpp"

#include <algorithm>

#include "fft_main_menu.hpp"
#include "start_up.hpp"
#include "triangle.hpp"

namespace radixlab {

using console::After;

namespace {

constexpr fft::RunHeader forward_header{"  FREQ    F(COS)        F(SIN)        ", "FREQ     F(COS)        F(SIN)"};
constexpr fft::RunHeader function_header{"  TIME   AMPLITUDE     NOT USED       ", "TIME    AMPLITUDE     NOT USED"};
// One space fewer between TIME and AMPLITUDE on the right than in the
// header of a shown function.
constexpr fft::RunHeader inverse_header{"  TIME   AMPLITUDE     NOT USED       ", "TIME   AMPLITUDE     NOT USED"};
constexpr int white = 15;
constexpr int blue = 1;
// Typed at a data point, these end the entry or back up one point.
constexpr float exit_entry = 9999.0f;
constexpr float back_up = 9998.0f;

}  // namespace

void Radixlab::run() {
  // The item with the empty action is the one that ends the program. run() is [[noreturn]], so
  // this call must not come back.
  radix::run_main_menu(con, {{"1 = FUNCTION MENU", [this] { function_menu(); }},
                             {"2 = FORWARD TRANSFORM", [this] { forward_transform(); }},
                             {"3 = INVERSE TRANSFORM", [this] { inverse_transform(); }},
                             {"4 = INNER PRODUCT OF FUNCTIONS", [this] { product(); }},
                             {"5 = EXIT", {}}});
}

void Radixlab::function_menu() {
  con.clear_screen();
  con.print_text("");
  con.print_text("");
  con.print_spaces(20);
  con.print_text("FUNCTION MENU");
  con.print_text("");
  con.print_text("");
  con.print_text("1 = MANUAL INPUT FUNCTION 1");
  con.print_text("");
  con.print_text("2 = MANUAL INPUT FUNCTION 2");
  con.print_text("");
  con.print_text("3 = GENERATE Q/2 TRIANGLE WAVE");
  con.print_text("");
  con.print_text("");
  while (true) {
    con.print_text("MAKE SELECTION  (0 = EXIT):", After::stay);
    const std::string key = con.wait_key();
    // Extended keys begin with the character of code 0: refused too.
    if (key[0] < '0' || key[0] > '3') {
      con.print_text("INVALID SELECTION");
      continue;
    }
    const int choice = static_cast<int>(console::Console::key_value(key));
    // Choice 0 matches none of these and goes straight to the return, so one visit to this menu
    // changes at most one function.
    if (choice == 1) manual_entry(1);
    if (choice == 2) manual_entry(2);
    if (choice == 3) triangle();
    return;
  }
}

void Radixlab::manual_entry(int function) {
  FN = function;
  const auto real = FC.row(FN);
  const auto imaginary = FS.row(FN);
  // Points not reached before an early 9999 stay zero because of this. The imaginary parts are not
  // asked for, so without it they would keep the values of an earlier transform.
  std::fill(real.begin(), real.begin() + Q(), 0.0f);
  std::fill(imaginary.begin(), imaginary.begin() + Q(), 0.0f);
  con.clear_screen();
  con.print_spaces(15);
  con.print_text("- INPUT DATA FUNCTION ", After::stay);
  con.print_number(static_cast<float>(FN), After::stay);
  con.print_text(" (THERE ARE ", After::stay);
  con.print_number(static_cast<float>(Q()), After::stay);
  con.print_text(" DATA POINTS) -");
  int I = 0;
  con.print_text("");
  con.print_text("");
  while (true) {
    con.print_spaces(5);
    con.print_text("DATA POINT ", After::stay);
    con.print_number(static_cast<float>(I), After::stay);
    con.print_text(" (9999 TO EXIT - 9998 TO BACK UP)", After::stay);
    const float value = con.prompt_number("");
    real[static_cast<std::size_t>(I)] = value;
    // 9999 and 9998 are whole numbers that a float holds exactly, so plain equality works; neither
    // can be entered as data. The value is already stored, so it must be zeroed again. After 5, 6,
    // 9998, 9999 point 1 is zero too: the 6 is lost.
    if (value == exit_entry) {
      real[static_cast<std::size_t>(I)] = 0.0f;
      break;
    }
    if (value == back_up) {
      real[static_cast<std::size_t>(I)] = 0.0f;
      // At point 0 there is nothing to go back to: it is asked for again.
      if (I > 0) --I;
      continue;
    }
    ++I;
    // The last point ends the entry by itself, so it can no longer be backed up to and corrected.
    if (I >= Q()) break;
  }
  show_function();
}

void Radixlab::triangle() {
  FN = 1;
  // The function menu stays on the screen until the first switch of the display.
  fft::fill_triangle(plan.twiddles().K1, {FC.row(FN), FS.row(FN), Q()}, fft::triangle_jmax(Q(), true), blink);
  show_function();
}

// Lists the row that FN selects, so the caller must set FN and fill that row first.
void Radixlab::show_function() {
  fft::print_run_header(con, function_header);
  fft::print_fft_table(con, listing_format, FC.row(FN), FS.row(FN));
  con.print_text("");
  con.pause("DATA READY - C/R TO CONTINUE");
}

void Radixlab::forward_transform() {
  // Must be set before transform_run, because transform() reads it when the callback runs.
  direction = fft::forward_direction;
  fft::transform_run(con, forward_header, listing_format, [this] { return transform(); });
}

// The forward transform divides by Q and this one does not scale: at Q = 4 the points 1, 0, 0, 0
// become 0.25 everywhere and come back as 1, 0, 0, 0.
void Radixlab::inverse_transform() {
  direction = fft::inverse_direction;
  fft::transform_run(con, inverse_header, listing_format, [this] { return transform(); });
}

// Point by point, (a + i·b)(c + i·d) into function 1; function 2 stays.
void Radixlab::product() {
  con.clear_screen();
  con.print_text("PRODUCT IN FUNCTION 1");
  // Makes the product the current function, so that an inverse transform chosen next works on it
  // even if function 2 was typed last.
  FN = 1;
  const auto FC1 = FC.row(1);
  const auto FS1 = FS.row(1);
  const auto FC2 = FC.row(2);
  const auto FS2 = FS.row(2);
  for (std::size_t I = 0; I < static_cast<std::size_t>(Q()); ++I) {
    // Row 1 is both factor and result, so its two parts are copied before either is overwritten.
    // (1 + 2i)(3 + 4i) gives t = 3 - 8 = -5 and an imaginary part of 4 + 6 = 10.
    const float a = FC1[I];
    const float b = FS1[I];
    const float c = FC2[I];
    const float d = FS2[I];
    const float t = a * c - b * d;
    FS1[I] = a * d + c * b;
    FC1[I] = t;
  }
  fft::print_fft_table(con, listing_format, FC1, FS1);
  con.pause("C/R TO CONTINUE");
}

fft::TransformResult Radixlab::transform() {
  plan.run(direction, FC.row(FN), FS.row(FN));
  return {FC.row(FN), FS.row(FN)};
}

void run(console::Console& con) {
  // From start-up on every clearing paints the whole screen blue.
  const fft::TransformSize size = radix::start_up(con, radix::Colours{white, blue});
  // The size has to be known first: the constructor uses it for the transform plan and for the
  // rows of FC and FS.
  Radixlab(con, size).run();
}

}  // namespace radixlab
