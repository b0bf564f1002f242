/*
 * Runs the menu of a triangle program against whichever engine it is given. An analysis fills the
 * engine's rows, tells the engine they are ready, waits for Enter and then lists a timed forward
 * transform. The inverse entry prepares nothing, so the engine itself must carry the data from one
 * menu choice to the next.
 */
#include "triangle_frame.hpp"

#include "fft_main_menu.hpp"
#include "run_headers.hpp"

namespace radix {
namespace {

void analysis(console::Console& con, const TriangleProgram& program, TriangleEngine& engine,
              fft::ProgressDisplay& progress) {
  con.clear_screen();
  con.print_text("");
  con.print_text("");
  if (!program.preparing_line.empty()) con.print_text(program.preparing_line);
  const int Q = engine.size().Q();
  fft::fill_triangle(engine.K1(), engine.triangle_rows(), fft::triangle_jmax(Q, program.harmonics_capped), progress);
  // Must come before the transform below, so that an engine that keeps track of its current rows
  // starts from the new triangle and not from an earlier result.
  engine.triangle_ready();
  con.print_text("");
  con.pause("DATA READY - C/R TO CONTINUE");
  fft::transform_run(con, spectrum_header, program.listing, [&] { return engine.transform(fft::forward_direction); });
}

void inverse_transform(console::Console& con, const TriangleProgram& program, TriangleEngine& engine) {
  // Whatever the last run left: after an analysis the spectrum.
  fft::transform_run(con, time_points_header, program.listing,
                     [&] { return engine.transform(fft::inverse_direction); });
}

}  // namespace

void run_triangle_menu(console::Console& con, const TriangleProgram& program, TriangleEngine& engine,
                       fft::ProgressDisplay& progress) {
  const auto analyze = [&] { analysis(con, program, engine, progress); };
  // The menu does not return, so the two-entry menu below is reached when no inverse is offered.
  if (program.offers_inverse)
    run_main_menu(con, {{"1 = ANALYZE Q/2 COMPONENT TRIANGLE", analyze},
                        {"2 = INVERSE TRANSFORM", [&] { inverse_transform(con, program, engine); }},
                        {"3 = EXIT", {}}});
  run_main_menu(con, {{"1 = ANALYZE Q/2 COMPONENT TRIANGLE", analyze}, {"2 = EXIT", {}}});
}

}  // namespace radix
