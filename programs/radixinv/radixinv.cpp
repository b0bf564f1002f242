#include "radixinv.hpp"

#include "main_menu.hpp"
#include "run_headers.hpp"
#include "size_prompt.hpp"
#include "triangle.hpp"

namespace radixinv {

void Radixinv::run() {
  start_up();
  while (true) {
    const int choice =
        radix::main_menu(con, {"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = INVERSE TRANSFORM", "3 = EXIT"});
    if (choice == 1) analysis();
    if (choice == 2) inverse_transform();
    if (choice == 3) return;
  }
}

void Radixinv::start_up() {
  con.clear_screen();
  const int N = radix::read_size(con);
  Q = 1 << N;
  FC = fft::FftRows(1, Q);
  FS = fft::FftRows(1, Q);
  tables = fft::make_twiddles(Q, fft::CleanUp::yes, fft::TwiddleOrder::bit_reversed);
}

void Radixinv::analysis() {
  con.clear_screen();
  con.print_text("");
  con.print_text("");
  // At most 512 harmonics a point keeps large sizes quick to prepare.
  fft::fill_triangle(tables.K1, {FC.row(0), FS.row(0), Q}, fft::triangle_jmax(Q, true), blink);
  direction = fft::forward_direction;
  con.print_text("");
  con.pause("DATA READY - C/R TO CONTINUE");
  fft::transform_run(con, radix::spectrum_header, listing_format(), [this] { return transform(); });
}

void Radixinv::inverse_transform() {
  direction = fft::inverse_direction;
  fft::transform_run(con, radix::time_points_header, listing_format(), [this] { return transform(); });
}

// The timed part includes putting the result into natural order.
fft::TransformResult Radixinv::transform() {
  fft::fft_in_place(tables, direction, FC.row(0), FS.row(0));
  return {FC.row(0), FS.row(0)};
}

void run(console::Console& con) { Radixinv(con).run(); }

}  // namespace radixinv
