#include "two_buffer_triangle.hpp"

#include "main_menu.hpp"
#include "run_headers.hpp"
#include "size_prompt.hpp"
#include "triangle.hpp"

namespace radix {

void TwoBufferTriangle::run() {
  start_up();
  while (true) {
    if (inverse == Inverse::offered) {
      const int choice = main_menu(con, {"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = INVERSE TRANSFORM", "3 = EXIT"});
      if (choice == 1) analysis();
      if (choice == 2) inverse_transform();
      if (choice == 3) return;
    } else {
      const int choice = main_menu(con, {"1 = ANALYZE Q/2 COMPONENT TRIANGLE", "2 = EXIT"});
      if (choice == 1) analysis();
      if (choice == 2) return;
    }
  }
}

void TwoBufferTriangle::start_up() {
  con.clear_screen();
  const int N = read_size(con);
  Q = 1 << N;
  FC = fft::FftRows(3, Q);
  FS = fft::FftRows(3, Q);
  tables = fft::make_twiddles(Q, fft::CleanUp::no, fft::TwiddleOrder::natural);
}

void TwoBufferTriangle::analysis() {
  con.clear_screen();
  con.print_text("");
  con.print_text("");
  con.print_text("PREPARING DATA INPUT - PLEASE WAIT!");
  fft::fill_triangle(tables.K1, {FC.row(0), FS.row(0), Q}, fft::triangle_jmax(Q, false), progress);
  // The triangle was generated into row 0.
  buffers.BDST = 1;
  buffers.BSRC = 0;
  direction = fft::forward_direction;
  con.print_text("");
  con.pause("DATA READY - C/R TO CONTINUE");
  fft::transform_run(con, spectrum_header, listing_format(), [this] { return transform(); });
}

void TwoBufferTriangle::inverse_transform() {
  direction = fft::inverse_direction;
  // Whatever the last run left in row BSRC: after an analysis the spectrum.
  fft::transform_run(con, time_points_header, listing_format(), [this] { return transform(); });
}

fft::TransformResult TwoBufferTriangle::transform() {
  fft::fft_two_buffer(tables, direction, FC, FS, buffers);
  return {FC.row(buffers.BSRC), FS.row(buffers.BSRC)};
}

}  // namespace radix
