#include "radixtri_b.hpp"

#include "fft_listing.hpp"
#include "main_menu.hpp"
#include "progress.hpp"
#include "run_headers.hpp"
#include "triangle.hpp"
#include "twiddles.hpp"

namespace radixtri_b {

void RadixtriB::run() {
  con.clear_screen();
  while (true) {
    switch (radix::main_menu(con, {"1 = ANALYZE 7 COMPONENT TRIANGLE", "2 = EXIT"})) {
      case 1: analyze(); break;
      case 2: con.end_program();
      default: break;
    }
  }
}

// Harmonics 1, 3, 5, 7, prepared without a message and transformed at once.
void RadixtriB::analyze() {
  fft::NoProgress none;
  fft::fill_triangle(tables.K1, {Y, {}, Q}, Q / 2, none);
  fft::transform_run(con, radix::spectrum_header, {"##", "+##.#####"}, [&] {
    fft::sixteen_point_unrolled(tables.WC, tables.WS, Y, stages, FC, FS);
    return fft::TransformResult{FC, FS};
  });
}

void run(console::Console& con) { RadixtriB(con).run(); }

}  // namespace radixtri_b
