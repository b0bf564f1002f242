#include "radixtri_b.hpp"

#include <cmath>
#include <string_view>

#include "fft_listing.hpp"
#include "fft_menu.hpp"
#include "progress.hpp"
#include "triangle.hpp"

namespace radixtri_b {

namespace {
constexpr std::string_view menu_entries[] = {"1 = ANALYZE 7 COMPONENT TRIANGLE", "2 = EXIT"};
constexpr fft::RunHeader forward_header{"FREQ   F(COS)       F(SIN)       ", "FREQ   F(COS)       F(SIN)"};
}  // namespace

void RadixtriB::run() {
  K1 = (2.0f * PI) / static_cast<float>(Q);
  con.clear_screen();
  make_twiddles();
  while (true) {
    switch (fft::fft_main_menu(con, menu_entries)) {
      case 1: analyze(); break;
      case 2: con.end_program();
      default: break;
    }
  }
}

// The tables of 16 points in natural order, without clean-up.
void RadixtriB::make_twiddles() {
  for (int i = 0; i <= Q; ++i) {
    const float angle = K1 * static_cast<float>(i);
    WC[i] = std::cos(angle);
    WS[i] = std::sin(angle);
  }
}

// Harmonics 1, 3, 5, 7, prepared without a message and transformed at once.
void RadixtriB::analyze() {
  fft::NoProgress none;
  fft::fill_triangle(K1, {Y, {}, Q}, Q / 2, none);
  fft::transform_run(con, forward_header, {Q, "##", "+##.#####"}, [&] {
    fft::sixteen_point_unrolled(WC, WS, Y, stages, FC, FS);
    return fft::TransformResult{FC, FS};
  });
}

void run(console::Console& con) { RadixtriB(con).run(); }

}  // namespace radixtri_b
