#include "harmonic_table.hpp"

#include "tutorial_table.hpp"

namespace harmtab {

using console::After;

void HarmonicTable::run() {
  PI = 3.1415927f;
  DX = PI / 8.0f;
  do {
    con.clear_screen();
    // Frequency 16 is cleared even where it is not computed.
    for (int K = 0; K <= 16; ++K) {
      FCOS(K) = 0.0f;
      FSIN(K) = 0.0f;
    }
    tutorial::print_spectrum_heading(con);
    build_test_function();
    tutorial::transform_samples(Y, DX, last_frequency_, FCOS, FSIN);
    print_table();
    con.print_text("");
  } while (another_pass());
}

bool HarmonicTable::another_pass() {
  con.print_text("MORE (Y/N)? ", After::stay);
  return answer_key() == "Y";
}

std::string HarmonicTable::answer_key() {
  std::string answer = con.wait_key();
  con.print_text(answer);
  return answer;
}

// Frequency 16, where it is computed, is not listed.
void HarmonicTable::print_table() {
  for (int K = 0; K <= 15; ++K) tutorial::print_table_line(con, K, {FCOS(K), FSIN(K), YCOS(K), YSIN(K)});
}

}  // namespace harmtab
