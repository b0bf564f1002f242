/*
 * Runs the shared two-buffer triangle program with the inverse not offered.
 */
#include "radixtri_c.hpp"

#include "two_buffer_triangle.hpp"

namespace radixtri_c {

void run(console::Console& con) { radix::run_two_buffer_triangle(con, radix::Inverse::not_offered); }

}  // namespace radixtri_c
