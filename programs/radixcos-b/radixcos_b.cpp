/*
 * Offers a menu whose analysis builds the 8-point triangle, transforms it and lists the result
 * with the elapsed time. The input is rebuilt for each analysis, so a run does not depend on the
 * one before it for its data.
 */
#include "radixcos_b.hpp"

#include "fft_main_menu.hpp"
#include "progress.hpp"
#include "triangle.hpp"

namespace radixcos_b {

using console::After;

void RadixcosB::run() {
  // The exit entry has a trailing space in this program.
  radix::run_main_menu(con, {{"1 = ANALYZE COS COMPONENT TRIANGLE", [this] { analyze(); }}, {"2 = EXIT ", {}}});
}

void RadixcosB::analyze() {
  fft::NoProgress none;
  // The limit Q / 2 = 4 leaves the odd harmonics 1 and 3.
  fft::fill_triangle(K1, {Y, {}, Q}, Q / 2, none);

  con.clear_screen();
  con.print_text("FREQ      F(COS)       F(SIN)");
  con.print_text("");
  con.print_text("");

  // The clock is read right around the transform, keeping preparation and printing out of the
  // time.
  const float T0 = con.clock_seconds();
  fft::eight_point_unrolled(K1, Y, stages, FC, FS);
  const float elapsed = con.clock_seconds() - T0;

  // Nine lines: frequency 8 is never written and shows as zero.
  for (int K = 0; K <= Q; ++K) {
    con.use_pattern("##_      ");
    con.print_number(static_cast<float>(K), After::stay);
    con.use_pattern("+##.#####_    ");
    con.print_number(FC[K], After::stay);
    con.print_number(FS[K]);
  }
  con.print_text("");
  con.print_text("TIME =", After::stay);
  con.print_number(elapsed);
  con.print_text("");
  con.print_text("");
  con.pause("C/R TO CONTINUE:");
}

void run(console::Console& con) { RadixcosB(con).run(); }

}  // namespace radixcos_b
