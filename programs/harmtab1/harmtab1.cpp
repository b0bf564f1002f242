/*
 * Supplies the harmonic-table run with its samples and cosine amplitudes; YSIN is not passed on
 * and keeps its zeros. DX must be set first, which HarmonicTable::run() does.
 */
#include "harmtab1.hpp"

#include "odd_harmonics.hpp"

namespace harmtab1 {

void Harmtab1::build_test_function() { tutorial::build_odd_harmonics(DX, Y, YCOS); }

void run(console::Console& con) { Harmtab1(con).run(); }

}  // namespace harmtab1
