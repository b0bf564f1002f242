/*
 * Paints the current screen into a 640x350 image of colour numbers, then resamples that image to
 * the size of the terminal's cells. The plot surface, when there is one, takes precedence over the
 * text screen, and both draw characters through the same glyph routine. Full-size and squeezed
 * output share one scaler and differ only in the total height they scale to and the row they start
 * from.
 */
#include "screen_image.hpp"

#include <algorithm>

#include "plot_surface.hpp"
#include "screen_font.hpp"
#include "text_screen.hpp"

namespace console {
namespace {

// Writes only the lit bits and leaves the other pixels alone, so whatever should show behind the
// character must already be in the image. Row and column count from 1.
void draw_glyph(IndexedImage& image, int row, int column, char ch, std::uint8_t colour) {
  const GlyphRows& glyph = glyph_rows(ch);
  const int left = (column - 1) * cell_width;
  const int top = (row - 1) * cell_height;
  for (int y = 0; y < cell_height; ++y) {
    const unsigned bits = glyph[static_cast<std::size_t>(y)];
    if (bits == 0) continue;
    std::uint8_t* line = &image.pixels[static_cast<std::size_t>((top + y) * plot_width + left)];
    for (int x = 0; x < cell_width; ++x)
      if ((bits & (0x80u >> x)) != 0) line[x] = colour;
  }
}

// Works in two passes, pixels first and characters second, because a glyph drawn earlier would be
// overwritten by the pixels of its cell.
void render_plot(IndexedImage& image, const PlotSurface& plot) {
  const int page = plot.visual_page();
  const auto background = static_cast<std::uint8_t>(plot.background() & 15);
  for (int y = 0; y < plot_height; ++y) {
    for (int x = 0; x < plot_width; ++x) {
      const int pixel = plot.pixel(page, x, y);
      image.pixels[static_cast<std::size_t>(y * plot_width + x)] =
          pixel == 0 ? background : static_cast<std::uint8_t>(pixel & 15);
    }
  }
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      // A zero character marks a cell with nothing printed in it.
      const PlotChar& printed = plot.character(page, row, column);
      if (printed.ch != '\0') draw_glyph(image, row, column, printed.ch, printed.colour & 15);
    }
  }
}

void render_text(IndexedImage& image, const TextScreen& text) {
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      const Cell& cell = text.cell(row, column);
      const auto background = static_cast<std::uint8_t>(cell.background & 15);
      for (int y = 0; y < cell_height; ++y) {
        std::uint8_t* line =
            &image.pixels[static_cast<std::size_t>(((row - 1) * cell_height + y) * plot_width + (column - 1) * cell_width)];
        for (int x = 0; x < cell_width; ++x) line[x] = background;
      }
      draw_glyph(image, row, column, cell.ch, cell.foreground & 15);
    }
  }
}

}  // namespace

// The text screen is read only when plot is null, and must then be set.
IndexedImage render_screen_image(const ScreenState& picture) {
  IndexedImage image{plot_width, plot_height, std::vector<std::uint8_t>(plot_width * plot_height)};
  if (picture.plot != nullptr)
    render_plot(image, *picture.plot);
  else
    render_text(image, *picture.text);
  return image;
}

namespace {

// The screen scaled to full_height pixels (and 80 cells across), of which
// the rows of cells from pixel row `top` on are cut out.
IndexedImage scale_part(const IndexedImage& screen, CellSize cell, long long full_height, int top, int rows, int columns) {
  // The width of all 80 columns, even when fewer are asked for, so that a narrower cut keeps the
  // same scale. The part asked for must lie within the full size, or the source indexes would run
  // past the image.
  const long long full_width = static_cast<long long>(screen_columns) * cell.width;
  IndexedImage scaled{columns * cell.width, rows * cell.height, {}};
  scaled.pixels.resize(static_cast<std::size_t>(scaled.width) * static_cast<std::size_t>(scaled.height));
  // Which source column each output column takes, worked out once.
  std::vector<int> source_x(static_cast<std::size_t>(scaled.width));
  for (int x = 0; x < scaled.width; ++x)
    source_x[static_cast<std::size_t>(x)] = static_cast<int>(x * static_cast<long long>(screen.width) / full_width);
  // No source row is -1, so the first output row is always sampled and the copy below never
  // reaches for a row above the image.
  int previous_source_y = -1;
  for (int y = 0; y < scaled.height; ++y) {
    // Squeezed into 24 rows of 20 pixels, the full height is 480, and the last output row takes
    // 479 * 350 / 480 = 349, the bottom row of the screen.
    const int source_y = static_cast<int>((top + y) * static_cast<long long>(screen.height) / full_height);
    std::uint8_t* out = &scaled.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(scaled.width)];
    if (source_y == previous_source_y) {
      // The same source row again: copy the row just made.
      std::copy(out - scaled.width, out, out);
      continue;
    }
    const std::uint8_t* in = &screen.pixels[static_cast<std::size_t>(source_y) * static_cast<std::size_t>(screen.width)];
    for (int x = 0; x < scaled.width; ++x) out[x] = in[source_x[static_cast<std::size_t>(x)]];
    previous_source_y = source_y;
  }
  return scaled;
}

}  // namespace

// With 20-pixel cells, first_row 3 starts at scaled row 40, which maps to source row 40 * 350 /
// 500 = 28, the top of screen row 3.
IndexedImage scale_to_cells(const IndexedImage& screen, CellSize cell, int first_row, int rows, int columns) {
  return scale_part(screen, cell, static_cast<long long>(screen_rows) * cell.height, (first_row - 1) * cell.height, rows,
                    columns);
}

IndexedImage squeeze_to_cells(const IndexedImage& screen, CellSize cell, int rows, int columns) {
  return scale_part(screen, cell, static_cast<long long>(rows) * cell.height, 0, rows, columns);
}

}  // namespace console
