#pragma once
// The 640x350 plot surface: two pages of colour numbers, each with its own
// layer of printed characters on the 80x25 grid of 8x14 pixel cells. Drawing,
// printing, scrolling and clearing change the active page; the visual page is
// the one shown. A printed character does not change the pixels under it:
// the character layer lies over the pixels, so a line keeps exactly the
// pixels it was drawn with and a printed space shows what is beneath.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "character_grid.hpp"

namespace console {

inline constexpr int plot_width = 640;
inline constexpr int plot_height = 350;
inline constexpr int cell_width = 8;
inline constexpr int cell_height = 14;
// Scrolling moves the pixel rows of character rows 1 to 24.
inline constexpr int scroll_pixel_rows = window_rows * cell_height;

// A printed character and the colour it was printed in; '\0' where none is.
// A dot drawn into the cell after the character was printed would show
// over the glyph on a real graphics screen; the cell can show only one of
// the two, so it keeps the brightest colour drawn over the character.
struct PlotChar {
  char ch = '\0';
  std::uint8_t colour = 0;
  std::uint8_t drawn_over = 0;
};

class PlotSurface final : public CharacterGrid {
 public:
  PlotSurface();

  // --- The character grid -------------------------------------------------
  void put_char(int row, int column, char ch) override;
  // Moves pixel rows 14 to 335 and character rows 2 to 24 up one row of
  // cells; pixel rows 322 to 335 and character row 24 become empty.
  void scroll_window() override;
  // The active page to colour 0, with no characters.
  void clear() override;
  void set_colours(int foreground, int background) override;

  // --- Pages and drawing --------------------------------------------------
  void set_pages(int active, int visual);
  // Both pages empty, page 0 active and shown, white on black.
  void reset();
  // Both end points included, in the foreground colour; what lies off the
  // surface is not drawn, and the rest is the line an unbounded surface
  // would show.
  void draw_line(int x1, int y1, int x2, int y2);
  // Single-precision end points are rounded to whole pixels, halves to even.
  void draw_line(float x1, float y1, float x2, float y2);

  int active_page() const { return active_; }
  int visual_page() const { return visual_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  int pixel(int page, int x, int y) const {
    return pages_[static_cast<std::size_t>(page)].pixels[static_cast<std::size_t>(y * plot_width + x)];
  }
  const PlotChar& character(int page, int row, int column) const {
    return pages_[static_cast<std::size_t>(page)].chars[cell_index(row, column)];
  }
  // The characters of one row of a page, a blank where none is printed.
  std::string row_text(int page, int row) const;

 private:
  struct Page {
    std::vector<std::uint8_t> pixels;
    std::array<PlotChar, screen_rows * screen_columns> chars{};
    void clear();
  };
  static std::size_t cell_index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * screen_columns + column - 1);
  }
  Page& active() { return pages_[static_cast<std::size_t>(active_)]; }
  void set_pixel(long long x, long long y);
  void draw_whole_line(long long x1, long long y1, long long x2, long long y2);

  std::array<Page, 2> pages_;
  int active_ = 0;
  int visual_ = 0;
  std::uint8_t foreground_ = 15;
  std::uint8_t background_ = 0;
};

}  // namespace console
