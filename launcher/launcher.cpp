#include "launcher.hpp"


#include <cstdio>
#include <exception>
#include <span>

#include "device_choice.hpp"
#include "interrupt.hpp"
#include "lab_settings.hpp"
#include "picker.hpp"
#include "picker_screen.hpp"
#include "program_files.hpp"
#include "program_main.hpp"
#include "program_names.hpp"
#include "program_start.hpp"

namespace launcher {
namespace {

void complain(const std::string& message) { std::fprintf(stderr, "fourier-lab: %s\n", message.c_str()); }

// Status when a program's file is missing or cannot be started, as a
// shell says for a command it cannot find.
constexpr int cannot_start = 127;

std::optional<int> run_in_terminal(const catalogue::Program& program) {
  const std::optional<std::string> file = program_file(program);
  ChildEnd end;
  if (file) end = run_child(*file, program.name);
  else end.failure = "its file is not in " + program_folders();
  if (end.launcher_signal != 0) return 128 + end.launcher_signal;
  if (const int signal = wait_for_key_after(program.name, end); signal != 0) return 128 + signal;
  return std::nullopt;
}

int start_picker(const console::LabSettings& settings) {
  console::install_signal_handlers();
  PickerWorld world;
  world.open_screen = [&] { return console::open_terminal_screen(settings.glyphs, settings.forced_graphics); };
  world.run_program = run_in_terminal;
  LauncherEnd end;
  try {
    end = run_picker_loop(world);
  } catch (const std::exception& error) {
    end = LauncherEnd{2, std::string("cannot use the terminal: ") + error.what()};
  }
  if (!end.message.empty()) complain(end.message);
  return end.status;
}

int start_program(const catalogue::Program& program, std::span<const char* const> options) {
  const std::optional<std::string> file = program_file(program);
  if (!file) {
    complain("the file of " + std::string(program.name) + " is not in " + program_folders());
    return cannot_start;
  }
  complain("cannot start " + *file + ": " + exec_program(*file, program.name, options));
  return cannot_start;
}

}  // namespace

std::string launcher_help() {
  // A build without the terminal device has no list to pick from.
  const std::string_view without_arguments =
      console::build_has_terminal()
          ? "With no argument, in a terminal, shows the 23 programs grouped by kind,\n"
            "each with its number and a one-line description. Up and Down, Home, End,\n"
            "PgUp and PgDn (a group at a time), the program's number or the first\n"
            "letters of its name select one; Enter starts it; q or Esc leaves. When the\n"
            "program has ended its last screen stays in view until a key is pressed,\n"
            "then the list comes back with that program selected. When standard input\n"
            "or output is not a terminal, prints the list instead, as --list does.\n"
          : "With no argument, prints the programs, as --list does: this build has no\n"
            "terminal device to pick them from.\n";
  return "Usage: fourier-lab [PROGRAM [OPTION]...]\n"
         "fourier-lab: start the programs of the Fourier lab\n"
         "\n" +
         std::string(without_arguments) +
         "\n"
         "fourier-lab PROGRAM [OPTION]... starts that program in place of the\n"
         "launcher and passes its options on untouched (PROGRAM --help lists them).\n"
         "\n"
         "Options:\n"
         "  --list         print the programs, one a line: the name and its description\n"
         "  -h, --help     print this help and exit\n"
         "  -V, --version  print the version and exit\n"
         "\n"
         "Exit status:\n"
         "  0    the list was left or printed\n"
         "  2    an unknown program name or option, a FOURIER_LAB_GRAPHICS or\n"
         "       LAB_CODE_PATH value the programs refuse, or a TERM the terminal\n"
         "       database does not know\n"
         "  74   the list or this help could not be written\n"
         "  127  the program's file could not be started\n"
         "  128+N  signal N ended it\n"
         "  otherwise  the status of the program started by name (see its page)\n";
}

LauncherEnd run_picker_loop(const PickerWorld& world) {
  std::size_t selected = 0;
  while (true) {
    std::optional<std::size_t> chosen;
    console::RunResult shown;
    {
      PickerScreen screen(world.open_screen());
      shown = console::run_on_device(screen, [&](console::Console& con) { chosen = pick_program(con, selected); });
      screen.close();
    }
    if (shown.status != 0) return LauncherEnd{shown.status, shown.message};
    if (!chosen) return {};
    selected = *chosen;
    if (const std::optional<int> stop = world.run_program(catalogue::programs[selected])) return LauncherEnd{*stop, {}};
  }
}

int run_launcher(int argc, char** argv) {
  const std::span<const char* const> arguments(argv + 1, argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
  if (arguments.empty()) {
    // The settings the programs refuse, the launcher refuses too.
    const console::SettingsRead read = console::read_lab_settings();
    if (!read.error.empty()) {
      complain(read.error);
      return 2;
    }
    bool picker = false;
    try {
      picker = console::can_draw_on_terminal();
    } catch (const std::exception& error) {
      complain(std::string("cannot use the terminal: ") + error.what());
      return 2;
    }
    if (picker) return start_picker(read.settings);
    return console::print_text("fourier-lab", program_list());
  }
  const std::string_view first = arguments[0];
  if (first == "--list" || first == "-h" || first == "--help" || first == "-V" || first == "--version") {
    if (arguments.size() > 1) {
      complain("unexpected argument '" + std::string(arguments[1]) + "'; try --help");
      return 2;
    }
    if (first == "--list") return console::print_text("fourier-lab", program_list());
    if (first == "-V" || first == "--version")
      return console::print_text("fourier-lab", "fourier-lab (fourier lab) " + std::string(console::suite_version()) + "\n");
    return console::print_text("fourier-lab", launcher_help());
  }
  if (first.starts_with("-")) {
    complain("unknown option '" + std::string(first) + "'; try --help");
    return 2;
  }
  const catalogue::Program* program = catalogue::find(first);
  if (program == nullptr) {
    complain(unknown_name_message(first));
    return 2;
  }
  return start_program(*program, arguments.subspan(1));
}

}  // namespace launcher
