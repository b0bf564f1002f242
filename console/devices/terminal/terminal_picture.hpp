#pragma once
// The picture of the plot surface as the terminal device sends it: the
// screen image scaled to the terminal's cells, encoded for kitty graphics
// or sixel, placed over the cells the screen occupies, and sent only when
// it differs from the one already shown.

#include <string>

#include "graphics_mode.hpp"
#include "screen_image.hpp"

namespace console {

// Where on the terminal the 80x25 screen is drawn: the terminal's row and
// column of its top-left cell (from 0), how many of its rows and columns
// are shown, and which screen row (from 1) is the first one shown.
struct CellArea {
  int top = 0;
  int left = 0;
  int rows = 25;
  int columns = 80;
  int first_row = 1;
  // The whole screen scaled into the rows, where the window has fewer than
  // 25 for it, rather than the rows from first_row on.
  bool squeezed = false;
  bool operator==(const CellArea&) const = default;
};

// The cells the picture covers, of the screen's cells on a terminal of
// window_rows rows. A sixel picture that reaches the terminal's last row
// scrolls the screen or is cut short (xterm does both, by its sixel
// scrolling mode), so there it leaves that row to the cells.
CellArea picture_cells(GraphicsMode mode, const CellArea& screen, int window_rows);

class TerminalPicture {
 public:
  TerminalPicture(GraphicsMode mode, CellSize cell) : mode_(mode), cell_(cell) {}

  GraphicsMode mode() const { return mode_; }
  CellSize cell() const { return cell_; }
  // Whether a picture is on the terminal now.
  bool showing() const { return showing_; }
  // Whether the last update was of the plot surface: its cells are then the picture's.
  bool has_plot() const { return have_image_; }

  // The bytes that bring the terminal's picture up to date with this one:
  // the plot surface's picture over the area (nothing when it is the one
  // shown already); on the text screen, whatever takes an earlier picture
  // away. The cursor is left where it was.
  std::string update(const ScreenState& picture, const CellArea& area);
  // The terminal lost the picture or changed its cells (a resize, a clear):
  // the next update sends it again, at the new cell size.
  void redraw_at(CellSize cell);
  // The bytes that send the last picture again after redraw_at, over the area.
  std::string repeat(const CellArea& area);
  // The bytes that take the picture away now.
  std::string remove();

 private:
  std::string encode(const IndexedImage& scaled, const CellArea& area) const;

  GraphicsMode mode_;
  CellSize cell_;
  bool showing_ = false;
  bool have_image_ = false;
  IndexedImage shown_;  // the 640x350 image last sent
  CellArea shown_area_;
};

// The bytes that undo on the terminal whatever a picture may have left,
// even one cut off half sent: for the restore on every way out, signal
// handlers included (a constant string, safe to write from one).
const char* picture_restore_bytes(GraphicsMode mode);

}  // namespace console
