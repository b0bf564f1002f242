/*
 * Makes transform() the kernel that the time trial clocks, and runs one such trial on the console
 * it is given.
 */
#include "dirtime_b.hpp"

namespace dirtime_b {

void DirtimeB::timed_kernel() { transform(); }

void run(console::Console& con) { DirtimeB(con).run(); }

}  // namespace dirtime_b
