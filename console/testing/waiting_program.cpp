// A program for the tests of the frame around every program: signals, the
// restore of the terminal, failed input and output. It runs on whichever
// device the frame picks, as a deliverable does, and waits for keys:
//   q  ends it
//   b  works for 20 seconds without a look at the console, as a long
//      computation does
//   a  aborts, as a crash does
//   o  overflows, as a product past the largest float does
//   m  asks for more memory than any machine has
// Any other key is waited past.

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "program_main.hpp"

namespace {

void wait_for_keys(console::Console& con) {
  con.print_text("WAITING FOR A KEY");
  while (true) {
    const std::string key = con.wait_key();
    if (key == "q") con.end_program();
    if (key == "a") std::abort();
    if (key == "m") {
      std::vector<float> table(std::size_t{1} << 60);
      con.print_number(table[0]);
    }
    if (key == "o") {
      volatile float largest = 3e38f;
      con.print_number(largest * 10.0f);
    }
    if (key == "b") {
      con.print_text("BUSY");
      con.hold_picture(std::chrono::milliseconds(0));
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (std::chrono::steady_clock::now() < end) {
      }
    }
  }
}

constexpr console::ProgramInfo info{"waiting_program", "Waits for keys: q ends it, b keeps it busy, a aborts it."};

}  // namespace

int main(int argc, char** argv) { return console::run_program(argc, argv, info, wait_for_keys); }
