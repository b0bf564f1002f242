#pragma once
// thrm-core: the frame of the four theorem programs on its own. It has the
// DFT engine, the tables and the plots, but no test function: its one
// illustration entry explains that and names the programs to run instead.

#include "catalogue.hpp"
#include "dft_core.hpp"
#include "program_main.hpp"

namespace thrm_core {

class ThrmCore final : public dft::DftCore {
 public:
  explicit ThrmCore(console::Console& con);

  // Start-up and the main menu, until the program ends.
  [[noreturn]] void run();
  // The explanatory text on the plot surface; after its pause the program ends.
  [[noreturn]] void show_intro_text();
};

void run(console::Console& con);

inline constexpr console::ProgramInfo info{
    "thrm-core",
    "The common frame of the theorem programs thrm-add, thrm-shift, thrm-stretch\n"
    "and thrm-similar, without a test function of its own. The main menu takes\n"
    "one key: 1 shows a text in white on blue that explains this and names the\n"
    "programs to run instead, and the carriage return after it ends the program;\n"
    "2 ends the program at once; any other key shows the menu again.",
    catalogue::description("thrm-core")};

}  // namespace thrm_core
