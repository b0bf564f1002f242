#include "radixcos_a.hpp"

#include "fft_main_menu.hpp"
#include "progress.hpp"
#include "triangle.hpp"

namespace radixcos_a {

using console::After;

void RadixcosA::run() {
  radix::run_main_menu(con, {{"1 = ANALYZE COS COMPONENT TRIANGLE", [this] { analyze(); }}, {"2 = EXIT", {}}});
}

void RadixcosA::analyze() {
  // The half sums accumulate into these.
  sums.clear();
  fft::NoProgress none;
  fft::fill_triangle(K1, {Y, {}, Q - 1}, Q / 2, none);

  con.clear_screen();
  con.print_text("FREQ    F(COS)       F(SIN)     ", After::stay);
  con.print_text("FREQ    F(C0S)       F(SIN)");
  con.print_text("");

  const float T0 = con.clock_seconds();
  fft::eight_point_half_sums(K1, Y, sums, FC, FS);
  const float elapsed = con.clock_seconds() - T0;

  print_listing();
  con.print_text("");
  con.print_text("TIME =", After::stay);
  con.print_number(elapsed, After::stay);
  con.print_text("      ", After::stay);
  con.pause("C/R TO CONTINUE:");
}

// Frequency 4 stands at the end of the first line and at the start of the
// last; entry 8 is never written and shows as zero.
void RadixcosA::print_listing() {
  for (int K = 0; K <= Q / 2; ++K) {
    con.use_pattern("##_    ");
    con.print_number(static_cast<float>(K), After::stay);
    con.use_pattern("+##.#####_    ");
    con.print_number(FC[K], After::stay);
    con.print_number(FS[K], After::stay);
    con.use_pattern("##_    ");
    con.print_number(static_cast<float>(K + Q / 2), After::stay);
    con.use_pattern("+##.#####_    ");
    con.print_number(FC[K + Q / 2], After::stay);
    con.print_number(FS[K + Q / 2]);
  }
}

void run(console::Console& con) { RadixcosA(con).run(); }

}  // namespace radixcos_a
