#pragma once
// The one place that knows the devices this build has: the terminal device
// (in a build with FOURIER_LAB_TERMINAL on), the transcript device, and the
// picture files of --pictures that show through either. run_program and the
// launcher take their devices from here; nothing else names a device that
// talks to the real terminal.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cell_rendering.hpp"
#include "device.hpp"
#include "graphics_mode.hpp"

namespace console {

// Whether this build has the terminal device (and the PNG files of --pictures).
bool build_has_terminal();

struct DeviceRequest {
  std::string_view program;  // named in messages and on the status line
  PlotGlyphs glyphs = PlotGlyphs::braille;
  std::optional<GraphicsMode> forced_graphics;  // nothing: the terminal is asked
};

// The device for a run: the terminal device where standard input and output
// are both a terminal that can place the cursor, and the build has it;
// otherwise the transcript device on them. On a terminal that cannot place
// the cursor (TERM=dumb) the screens follow as text, and standard error
// says so. Throws std::runtime_error when the terminal cannot be used (a
// TERM the terminal database does not know).
std::unique_ptr<Device> choose_device(const DeviceRequest& request);

// Whether standard input and output are a terminal this build can draw on:
// one whose type is known and that can place the cursor. Throws
// std::runtime_error for a TERM the terminal database does not know.
bool can_draw_on_terminal();

// The terminal device for the launcher's list of programs, on a terminal it
// can draw on; throws std::runtime_error when the build has none.
std::unique_ptr<Device> open_terminal_screen(PlotGlyphs glyphs, std::optional<GraphicsMode> forced_graphics);

// Puts a device that shows through another and keeps its screens.
using DeviceWrapper = std::function<std::unique_ptr<Device>(std::unique_ptr<Device>)>;

// --pictures DIR: makes the directory when it is missing and checks that a
// file can be written in it, before anything runs, and gives what puts the
// picture files around the chosen device. Throws std::runtime_error saying
// why not; a build without the terminal has no PNG files and refuses.
DeviceWrapper keep_pictures(const std::string& directory, std::string_view program);

// Gives the terminal back as it was, if a terminal device holds it: the
// restore of every way out. Async-signal-safe; nothing in a build without
// the terminal.
void restore_held_terminal();

}  // namespace console
