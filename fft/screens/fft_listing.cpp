/*
 * Lists a transform's values with the lower half of the indices on the left and the upper half on
 * the right, and times the transform that yields them. A timed run prints its header first, reads
 * the clock on either side of the transform, then passes the resulting spans to the listing and
 * ends at a pause.
 */
#include "fft_listing.hpp"

namespace fft {

using console::After;

namespace {

// Listings longer than this are long work for a status line to follow.
constexpr int long_listing_lines = 1000;

}  // namespace

void print_fft_table(console::Console& con, const ListingFormat& format, std::span<const float> real,
                     std::span<const float> imaginary) {
  // An odd size rounds down: 5 values give half = 2, so the lines pair 0 with 2 and 1 with 3, and
  // value 4 is not read. The imaginary part needs at least 2 × half values, as only the real
  // part's size is looked at.
  const int half = static_cast<int>(real.size() / 2);
  for (int I = 0; I <= half - 1; ++I) {
    const int upper = I + half;
    con.use_pattern(format.index_pattern);
    con.print_number(static_cast<float>(I), After::stay);
    con.print_text("   ", After::stay);
    con.use_pattern(format.value_pattern);
    con.print_number(real[I], After::stay);
    con.print_text("    ", After::stay);
    con.print_number(imaginary[I], After::stay);
    con.print_text("      ", After::stay);
    con.use_pattern(format.index_pattern);
    con.print_number(static_cast<float>(upper), After::stay);
    con.print_text("   ", After::stay);
    con.use_pattern(format.value_pattern);
    con.print_number(real[upper], After::stay);
    con.print_text("    ", After::stay);
    con.print_number(imaginary[upper]);
    if (half > long_listing_lines) con.note_work("listing", I + 1, half);
  }
}

void print_run_header(console::Console& con, const RunHeader& header) {
  con.clear_screen();
  con.print_text(header.first, After::stay);
  con.print_text(header.second);
  con.print_text("");
  con.print_text("");
}

void transform_run(console::Console& con, const RunHeader& header, const ListingFormat& format,
                   const Transform& transform) {
  print_run_header(con, header);
  const float T0 = con.clock_seconds();
  // The result holds spans, not values, so the storage behind them must outlive the listing below.
  const TransformResult result = transform();
  const float elapsed = con.clock_seconds() - T0;
  print_fft_table(con, format, result.real, result.imaginary);
  con.print_text("");
  con.print_text("TIME =", After::stay);
  con.print_number(elapsed);
  con.print_text("");
  con.print_text("");
  con.pause("C/R TO CONTINUE:");
}

}  // namespace fft
