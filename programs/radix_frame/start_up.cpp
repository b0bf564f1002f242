/*
 * Prepares the screen and turns the typed exponent into a TransformSize. start_up() clears and
 * colours the screen, then leaves the asking to read_size(), which can also be called alone.
 */
#include "start_up.hpp"

#include <cmath>
#include <string>

namespace radix {

using fft::TransformSize;

fft::TransformSize read_size(console::Console& con) {
  // Built from the same limits as the check below, so the message cannot disagree with it.
  const std::string refusal = "N MUST BE A WHOLE NUMBER FROM " + std::to_string(TransformSize::smallest_N) + " TO " +
                              std::to_string(TransformSize::largest_N);
  con.print_text("");
  con.print_text("INPUT NUMBER OF DATA POINTS AS 2^N");
  while (true) {
    const float N = con.prompt_number("N = ");
    // Both limits are accepted; a fraction such as 3.5 is refused.
    if (N >= static_cast<float>(TransformSize::smallest_N) && N <= static_cast<float>(TransformSize::largest_N) &&
        N == std::trunc(N))
      return TransformSize::of_N(static_cast<int>(N));
    con.print_text(refusal);
  }
}

fft::TransformSize start_up(console::Console& con, std::optional<Colours> colours) {
  con.clear_screen();
  if (colours) con.set_colours(colours->foreground, colours->background);
  return read_size(con);
}

}  // namespace radix
