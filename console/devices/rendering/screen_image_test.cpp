#include "screen_image.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plot_surface.hpp"
#include "screen_font.hpp"
#include "text_screen.hpp"

namespace console {
namespace {

ScreenState plot_picture(const PlotSurface& plot, const TextScreen& text) {
  ScreenState picture;
  picture.text = &text;
  picture.plot = &plot;
  return picture;
}

// The 14 rows of a cell as 8-character strings, '#' for colour `lit`,
// '.' for colour `unlit`, '?' for anything else.
std::vector<std::string> cell_rows(const IndexedImage& image, int row, int column, int lit, int unlit) {
  std::vector<std::string> rows;
  for (int y = 0; y < cell_height; ++y) {
    std::string line;
    for (int x = 0; x < cell_width; ++x) {
      const int pixel = image.at((column - 1) * cell_width + x, (row - 1) * cell_height + y);
      line += pixel == lit ? '#' : pixel == unlit ? '.' : '?';
    }
    rows.push_back(line);
  }
  return rows;
}

TEST(ScreenFont, GlyphsAreTheFontsLettersPixelByPixel) {
  // Letters of the VGA font as read from the font file itself, a lit bit '#'.
  const std::vector<std::string> a = {"........", "........", "..###...", ".##.##..", "##...##.", "##...##.",
                                      "##...##.", "#######.", "##...##.", "##...##.", "##...##.", "........",
                                      "........", "........"};
  const std::vector<std::string> zero = {"........", "........", ".#####..", "##...##.", "##...##.", "##...##.",
                                         "##.#.##.", "##...##.", "##...##.", "##...##.", ".#####..", "........",
                                         "........", "........"};
  const std::vector<std::string> g = {"........", "........", "........", "........", "........", ".###.##.",
                                      "##..###.", "##...##.", "##...##.", ".######.", ".....##.", "##...##.",
                                      ".#####..", "........"};
  PlotSurface plot;
  plot.set_colours(15, 1);
  plot.put_char(3, 7, 'A');
  plot.put_char(25, 80, '0');
  plot.put_char(12, 40, 'g');
  plot.put_char(1, 1, ' ');
  TextScreen text;
  const IndexedImage image = render_screen_image(plot_picture(plot, text));
  EXPECT_EQ(cell_rows(image, 3, 7, 15, 1), a);
  EXPECT_EQ(cell_rows(image, 25, 80, 15, 1), zero);
  EXPECT_EQ(cell_rows(image, 12, 40, 15, 1), g);
  EXPECT_EQ(cell_rows(image, 1, 1, 15, 1), std::vector<std::string>(14, "........"));
}

TEST(ScreenImage, APlotShowsItsPixelsWithTheBackgroundForColourZeroAndGlyphsOverThem) {
  PlotSurface plot;
  plot.set_colours(9, 1);
  plot.draw_line(0, 155, 600, 155);
  plot.set_colours(15, 1);
  plot.draw_line(19, 146, 19, 146);
  plot.put_char(12, 1, 'A');  // over the base line: cell rows 154 to 167
  plot.put_char(12, 3, ' ');  // a printed blank hides nothing
  TextScreen text;
  const IndexedImage image = render_screen_image(plot_picture(plot, text));
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 350);
  EXPECT_EQ(image.at(19, 146), 15);
  EXPECT_EQ(image.at(300, 155), 9);
  EXPECT_EQ(image.at(300, 156), 1);
  EXPECT_EQ(image.at(20, 155), 9);    // under the blank
  EXPECT_EQ(image.at(2, 156), 15);    // a lit bit of the A (its glyph row 2)
  EXPECT_EQ(image.at(0, 155), 9);     // its unlit bits show the line beneath
  EXPECT_EQ(image.at(0, 156), 1);
  // The second page is not shown while the first one is visual.
  plot.set_pages(1, 0);
  plot.draw_line(500, 10, 500, 10);
  EXPECT_EQ(render_screen_image(plot_picture(plot, text)).at(500, 10), 1);
}

TEST(ScreenImage, TheTextScreenShowsEachCellInItsOwnColours) {
  TextScreen text;
  text.set_colours(15, 1);
  text.put_char(2, 3, 'A');
  ScreenState picture;
  picture.text = &text;
  const IndexedImage image = render_screen_image(picture);
  EXPECT_EQ(cell_rows(image, 2, 3, 15, 1)[7], "#######.");
  EXPECT_EQ(image.at(0, 0), 0);   // an untouched cell: light grey on black
  EXPECT_EQ(cell_rows(image, 1, 1, 7, 0), std::vector<std::string>(14, "........"));
}

TEST(ScreenImage, ScalingMakesBlocksOfWholePixelsThatDifferByAtMostOne) {
  IndexedImage screen{640, 350, std::vector<std::uint8_t>(640 * 350)};
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) screen.pixels[static_cast<std::size_t>(y * 640 + x)] = static_cast<std::uint8_t>((x + y) % 2);
  for (const CellSize cell : {CellSize{10, 20}, CellSize{8, 14}, CellSize{9, 17}, CellSize{16, 32}, CellSize{7, 13}}) {
    const IndexedImage scaled = scale_to_cells(screen, cell, 1, 25, 80);
    ASSERT_EQ(scaled.width, 80 * cell.width);
    ASSERT_EQ(scaled.height, 25 * cell.height);
    // Along row 0 the colours alternate with each model pixel: the runs are the blocks.
    auto runs = [](auto colour_at, int length) {
      std::vector<int> lengths{1};
      for (int i = 1; i < length; ++i) {
        if (colour_at(i) == colour_at(i - 1)) ++lengths.back();
        else lengths.push_back(1);
      }
      return lengths;
    };
    const std::vector<int> across = runs([&](int x) { return scaled.at(x, 0); }, scaled.width);
    const std::vector<int> down = runs([&](int y) { return scaled.at(0, y); }, scaled.height);
    // A 7-pixel cell is narrower than the model's 8: some model pixels then
    // vanish, and the runs are no longer blocks; skip the block sizes there.
    if (cell.width >= 8) {
      EXPECT_EQ(across.size(), 640u);
      EXPECT_LE(*std::max_element(across.begin(), across.end()) - *std::min_element(across.begin(), across.end()), 1);
    }
    if (cell.height >= 14) {
      EXPECT_EQ(down.size(), 350u);
      EXPECT_LE(*std::max_element(down.begin(), down.end()) - *std::min_element(down.begin(), down.end()), 1);
    }
    // A cut-out of some rows is the same part of the whole.
    const IndexedImage part = scale_to_cells(screen, cell, 3, 4, 70);
    ASSERT_EQ(part.width, 70 * cell.width);
    ASSERT_EQ(part.height, 4 * cell.height);
    for (int y = 0; y < part.height; y += 3)
      for (int x = 0; x < part.width; x += 5)
        ASSERT_EQ(part.at(x, y), scaled.at(x, y + 2 * cell.height)) << x << "," << y;
  }
}

TEST(ScreenImage, SqueezingPutsAllTwentyFiveRowsIntoFewer) {
  // The top and bottom pixel rows and one column in colours of their own.
  IndexedImage screen{640, 350, std::vector<std::uint8_t>(640 * 350)};
  for (int x = 0; x < 640; ++x) {
    screen.pixels[static_cast<std::size_t>(x)] = 9;
    screen.pixels[static_cast<std::size_t>(349 * 640 + x)] = 15;
  }
  for (int y = 0; y < 350; ++y) screen.pixels[static_cast<std::size_t>(y * 640 + 320)] = 4;
  const CellSize cell{10, 20};
  const IndexedImage squeezed = squeeze_to_cells(screen, cell, 24, 80);
  ASSERT_EQ(squeezed.width, 800);
  ASSERT_EQ(squeezed.height, 24 * 20);
  EXPECT_EQ(squeezed.at(100, 0), 9);
  EXPECT_EQ(squeezed.at(100, squeezed.height - 1), 15);  // the bottom row is still there
  EXPECT_EQ(squeezed.at(400, squeezed.height / 2), 4);    // columns as in the full picture
  EXPECT_EQ(squeezed.at(100, squeezed.height / 2), 0);
}

}  // namespace
}  // namespace console
