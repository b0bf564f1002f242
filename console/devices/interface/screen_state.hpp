#pragma once
// What a device is given to show: the current screen and the cursor. The
// screens themselves are the model's; a device that reads them includes
// their headers.

namespace console {

class TextScreen;
class PlotSurface;
struct ConsoleNotes;

struct ScreenState {
  const TextScreen* text = nullptr;
  // Set while the plot surface is the current screen; its visual page is shown.
  const PlotSurface* plot = nullptr;
  int cursor_row = 1;
  int cursor_column = 1;  // 81 while a wrap is pending
  bool cursor_visible = false;

  // What the Console notes beside the screen (the history, the wait, the
  // timings), for the devices that tell the user more than the screen.
  const ConsoleNotes* notes = nullptr;
};

}  // namespace console
