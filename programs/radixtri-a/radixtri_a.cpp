/*
 * Starts the shared two-buffer triangle program with the inverse transform offered.
 */
#include "radixtri_a.hpp"

#include "two_buffer_triangle.hpp"

namespace radixtri_a {

void run(console::Console& con) { radix::run_two_buffer_triangle(con, radix::Inverse::offered); }

}  // namespace radixtri_a
