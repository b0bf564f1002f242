#include "radixtri_a.hpp"

#include "two_buffer_triangle.hpp"

namespace radixtri_a {

void run(console::Console& con) { radix::TwoBufferTriangle(con, radix::TwoBufferTriangle::Inverse::offered).run(); }

}  // namespace radixtri_a
