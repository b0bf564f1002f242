#pragma once
// fourier-lab: the picker in a terminal, the list elsewhere, and
// fourier-lab PROGRAM [OPTION]... for one program.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue.hpp"
#include "device.hpp"

namespace launcher {

// The text of fourier-lab --help.
std::string launcher_help();

// What the picker's loop needs from the world: a screen to show the picker
// on, and a way to run the chosen program until the user is ready for the
// picker again. The tests give it a script device and a recorder.
struct PickerWorld {
  std::function<std::unique_ptr<console::Device>()> open_screen;
  // Runs the program; returns an exit status when the launcher must stop
  // (a signal came), nothing when the picker should come back.
  std::function<std::optional<int>(const catalogue::Program&)> run_program;
};

struct LauncherEnd {
  int status = 0;
  std::string message;  // for standard error, once the terminal is given back
};

// The picker, then the chosen program, then the picker with that program
// selected, until the user leaves.
LauncherEnd run_picker_loop(const PickerWorld& world);

// The whole launcher: arguments, the choice between picker and list, and
// the start of a program.
int run_launcher(int argc, char** argv);

}  // namespace launcher
