// A look at the core's plot in a real terminal: the spectrum table and the
// two panels of a 32-point impulse, as the theorem programs show them.
// Built for the developers into build/tools; not one of the suite's programs.

#include "dft_core.hpp"
#include "program_main.hpp"

namespace {

constexpr console::ProgramInfo info{"impulse_plot",
                                    "The spectrum table and the two-panel plot of an impulse of height 32 at time 0."};

void run(console::Console& con) {
  dft::DftCore core(con);
  core.C(0, 1) = 32;
  core.forward_transform();
  core.plot_panels();
}

}  // namespace

int main(int argc, char** argv) { return console::run_program(argc, argv, info, run); }
