/*
 * Offers a menu whose key 1 fills the 16 points of Y with the triangle wave, transforms them into
 * FC and FS and lists the result.
 */
#include "radixtri_b.hpp"

#include "fft_listing.hpp"
#include "fft_main_menu.hpp"
#include "progress.hpp"
#include "run_headers.hpp"
#include "triangle.hpp"
#include "twiddles.hpp"

namespace radixtri_b {

void RadixtriB::run() {
  con.clear_screen();
  radix::run_main_menu(con, {{"1 = ANALYZE 7 COMPONENT TRIANGLE", [this] { analyze(); }}, {"2 = EXIT", {}}});
}

// Harmonics 1, 3, 5, 7, prepared without a message and transformed at once.
void RadixtriB::analyze() {
  fft::NoProgress none;
  // The limit Q / 2 = 8 makes 7 the highest odd harmonic. The empty second span stands where the
  // imaginary parts would go, as the input is real.
  fft::fill_triangle(tables.K1, {Y, {}, Q}, Q / 2, none);
  fft::transform_run(con, radix::spectrum_header, {"##", "+##.#####"}, [&] {
    fft::sixteen_point_unrolled(tables.WC, tables.WS, Y, stages, FC, FS);
    return fft::TransformResult{FC, FS};
  });
}

void run(console::Console& con) { RadixtriB(con).run(); }

}  // namespace radixtri_b
