#pragma once
// The screen as a picture of pixels, the one rendering behind the terminal's
// pictures and the PNG files: 640x350 colour numbers, every printed
// character drawn as its 8x14 glyph, then scaled to the terminal's cells.

#include <cstdint>
#include <vector>

#include "screen_state.hpp"

namespace console {

// Colour numbers 0 to 15, row by row.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const IndexedImage&) const = default;
};

// The current screen at 640x350. On the plot surface every pixel of the
// visual page shows its colour number (colour 0 as the background colour)
// and each printed character its lit glyph bits in its own colour over
// the pixels beneath; on the text screen each cell is its background
// colour with the glyph in its foreground colour.
IndexedImage render_screen_image(const ScreenState& picture);

// A terminal cell's size in screen pixels.
struct CellSize {
  int width = 10;
  int height = 20;
  bool operator==(const CellSize&) const = default;
};

// The screen image drawn over screen rows first_row .. first_row + rows - 1
// (counted from 1) and columns 1 .. columns, each cell of `cell` pixels:
// the whole 80x25 area is scaled by nearest neighbour, so each model pixel
// becomes a block whose widths (and heights) differ by at most one, and
// the part on those cells is cut out.
IndexedImage scale_to_cells(const IndexedImage& screen, CellSize cell, int first_row, int rows, int columns);

// All 25 rows of the screen image scaled into `rows` rows of cells (a
// window with fewer rows than the screen), and columns 1 .. columns.
IndexedImage squeeze_to_cells(const IndexedImage& screen, CellSize cell, int rows, int columns);

}  // namespace console
