#include "radixtri_c.hpp"

#include "two_buffer_triangle.hpp"

namespace radixtri_c {

void run(console::Console& con) { radix::TwoBufferTriangle(con, radix::TwoBufferTriangle::Inverse::not_offered).run(); }

}  // namespace radixtri_c
