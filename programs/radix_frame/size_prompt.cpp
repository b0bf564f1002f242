/*
 * Asks for the exponent N until the reply is usable, with no limit on attempts.
 */
#include "size_prompt.hpp"

#include <cmath>

namespace radix {

int read_size(console::Console& con) {
  con.print_text("");
  con.print_text("INPUT NUMBER OF DATA POINTS AS 2^N");
  while (true) {
    const float N = con.prompt_number("N = ");
    // 2.5 is refused because truncation gives 2; accepted values convert to int exactly.
    if (N >= static_cast<float>(smallest_N) && N <= static_cast<float>(largest_N) && N == std::trunc(N))
      return static_cast<int>(N);
    con.print_text("N MUST BE A WHOLE NUMBER FROM 1 TO 20");
  }
}

}  // namespace radix
