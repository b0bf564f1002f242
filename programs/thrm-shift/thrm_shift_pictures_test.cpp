// The pictures of a real plot, the phase plot after a shift of 3, checked
// through each way they leave the program: the kitty payload (a PNG in
// base64) and the sixel string decoded back, and the PNG file of a run from the shell.

#include <gtest/gtest.h>
#include <png.h>
#include <sixel.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "binary_run.hpp"
#include "ega_palette.hpp"
#include "kitty_encoder.hpp"
#include "screen_image.hpp"
#include "sixel_encoder.hpp"
#include "script_run.hpp"
#include "thrm_shift.hpp"

namespace thrm_shift {
namespace {

using console::CellSize;
using console::ega_palette;
using console::IndexedImage;
using console::Rgb;

// 1 picks the illustration, four returns pass the text and the impulse's three screens, "3" with a
// return enters the shift, three returns pass its screens, N declines another shift and 2 leaves
// the menu.
const std::string shift_3 = "1\n\n\n\n3\n\n\n\nN2";
// The wait at the shift prompt counts as well, so eight waits come before the plot, and its index
// from 0 is 8.
constexpr std::size_t phase_plot_wait = 8;  // menu, intro, the impulse's three screens, the shift's table and spectrum

const console::Snapshot& phase_plot() {
  // Static, so the program runs once for all tests in this process and the returned reference
  // stays valid.
  static const std::vector<console::Snapshot> snapshots = console::testing::run_script(run, shift_3).snapshots;
  return snapshots.at(phase_plot_wait);
}

IndexedImage phase_plot_image() {
  const console::Snapshot& snapshot = phase_plot();
  console::ScreenState picture;
  // The picture only points into the snapshot, which works because the snapshots are static.
  picture.text = &snapshot.text;
  picture.plot = snapshot.plot.get();
  return console::render_screen_image(picture);
}

// Guards the other tests: if the script and the wait index drifted apart, they could compare some
// other screen and still pass.
TEST(PhasePlotPicture, IsTheRealPlot) {
  const console::Snapshot& snapshot = phase_plot();
  ASSERT_NE(snapshot.plot, nullptr);
  // The caption starts in column 15, which is index 14, and is 24 characters long.
  EXPECT_EQ(snapshot.plot->row_text(1, 18).substr(14, 24), "FREQUENCY DOMAIN (THETA)");
}

// Collects 6 bits per character and emits a byte once 8 are there. "TW" gives 19 and 22, together
// 1238 in 12 bits; shifted right by 4 that is 77, the letter M, and 4 bits wait for the next
// character.
std::string base64_decoded(const std::string& text) {
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (const char c : text) {
    if (c == '=') break;
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t value = digits.find(c);
    // A fatal assertion needs a function returning void, so this records the failure and goes on.
    if (value == std::string::npos) ADD_FAILURE() << "not base64: " << static_cast<int>(c);
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return out;
}

TEST(PhasePlotPicture, TheKittyPayloadDecodesToTheScaledPixels) {
  // 80 columns of 10 pixels and 25 rows of 20 give the 800 by 500 picture expected below.
  const IndexedImage scaled = console::scale_to_cells(phase_plot_image(), CellSize{10, 20}, 1, 25, 80);
  const std::string sent = console::kitty_picture(scaled, 80, 25);
  // Split into its escape sequences, each "ESC _ G keys ; payload ESC \".
  std::string keys_of_first;
  std::string payload;
  std::size_t at = 0;
  int chunks = 0;
  while (at < sent.size()) {
    ASSERT_EQ(sent.compare(at, 3, "\x1b_G"), 0) << "at " << at;
    const std::size_t end = sent.find("\x1b\\", at);
    ASSERT_NE(end, std::string::npos);
    const std::string body = sent.substr(at + 3, end - at - 3);
    const std::size_t semicolon = body.find(';');
    const std::string keys = body.substr(0, semicolon);
    const std::string data = body.substr(semicolon + 1);
    // The kitty protocol allows at most 4096 bytes of payload in one escape sequence.
    EXPECT_LE(data.size(), 4096u);
    if (chunks == 0) keys_of_first = keys;
    const bool last = end + 2 == sent.size();
    // m=1 announces another chunk and m=0 marks the last one.
    EXPECT_NE(keys.find(last ? "m=0" : "m=1"), std::string::npos) << keys;
    payload += data;
    ++chunks;
    at = end + 2;
  }
  // The commas added at both ends make each search match a whole key, so "p=1" is not found inside
  // "p=12".
  for (const char* key : {"a=T", "f=100", "i=7291", "p=1", "c=80", "r=25", "C=1", "q=2"})
    EXPECT_NE(("," + keys_of_first + ",").find(std::string(",") + key + ","), std::string::npos) << key;
  // Decoded only after joining, since the decoder stops at the first "=".
  const std::string png = base64_decoded(payload);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  ASSERT_EQ(image.width, 800u);
  ASSERT_EQ(image.height, 500u);
  image.format = PNG_FORMAT_RGB;
  std::vector<Rgb> rgb(800 * 500);
  // libpng writes three bytes per pixel straight into the vector, so Rgb must be exactly red,
  // green and blue. A row stride of 0 means rows without gaps.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  int differing = 0;
  for (std::size_t i = 0; i < scaled.pixels.size(); ++i)
    if (rgb[i] != ega_palette[scaled.pixels[i]]) ++differing;
  EXPECT_EQ(differing, 0);
  EXPECT_LE(sent.size(), 150u * 1024u);
}

TEST(PhasePlotPicture, TheSixelStringDecodesToTheScaledPixels) {
  const IndexedImage scaled = console::scale_to_cells(phase_plot_image(), CellSize{10, 20}, 1, 25, 80);
  // Not const, because libsixel takes a pointer to mutable bytes.
  std::string sent = console::sixel_picture(scaled);
  EXPECT_EQ(sent.compare(0, 2, "\x1bP"), 0);
  EXPECT_EQ(sent.compare(sent.size() - 2, 2, "\x1b\\"), 0);
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0;
  int height = 0;
  int colours = 0;
  ASSERT_FALSE(SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(sent.data()), static_cast<int>(sent.size()),
                                              &pixels, &width, &height, &palette, &colours, nullptr)));
  ASSERT_EQ(width, 800);
  ASSERT_EQ(height, 500);
  // Sixel colours are percentages: each channel comes back within 2 of its value.
  auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  int differing = 0;
  for (std::size_t i = 0; i < scaled.pixels.size(); ++i) {
    const Rgb expected = ega_palette[scaled.pixels[i]];
    const unsigned char* got = palette + pixels[i] * 3;
    // The index is tested first, so one outside the palette counts as differing without its colour
    // being read.
    if (pixels[i] >= colours || !near(got[0], expected.red) || !near(got[1], expected.green) || !near(got[2], expected.blue))
      ++differing;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_LE(sent.size(), 150u * 1024u);
  // The decoder allocated both buffers, and the caller has to free them.
  std::free(pixels);
  std::free(palette);
}

// On failure the result is empty and width and height keep their values. The caller starts them at
// 0, so its size check stops the test before any pixel is read.
std::vector<Rgb> read_png(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<Rgb> pixels(static_cast<std::size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

class PictureDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so this must be a writable array.
    char name[] = "/tmp/lab-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    directory_ = name;
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string directory_;
};

TEST_F(PictureDirectory, APngOfThePlotHoldsTheModelsPixelsWhereNoCharacterIsPrinted) {
  // None of these nested directories exists yet; the run has to make them all.
  const std::string pictures = directory_ + "/made/by/the/run";
  const auto run = console::testing::run_binary(LAB_BIN_DIR "/thrm-shift", "--pictures " + pictures, shift_3);
  EXPECT_EQ(run.status, 0);
  // One file at each wait and one at the end, as the transcript has screens.
  std::size_t screens = 0;
  // The transcript has one form feed per screen, so counting them counts the screens.
  for (std::size_t at = run.output.find('\f'); at != std::string::npos; at = run.output.find('\f', at + 1)) ++screens;
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(pictures)) ++files;
  EXPECT_EQ(files, screens);
  EXPECT_TRUE(std::filesystem::exists(pictures + "/thrm-shift-0001.png"));

  int width = 0;
  int height = 0;
  // File numbers start at 1, so picture 9 is the snapshot with index 8.
  const std::vector<Rgb> png = read_png(pictures + "/thrm-shift-0009.png", width, height);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 350);
  const console::PlotSurface& plot = *phase_plot().plot;
  int compared = 0;
  int differing = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Cells are 8 by 14 pixels: x = 100, y = 240 lies in row 18, column 13. Printed cells are
      // skipped, as the character's shape covers the model's pixels there.
      if (plot.character(1, y / 14 + 1, x / 8 + 1).ch != '\0') continue;
      const int pixel = plot.pixel(1, x, y);
      // Pixel value 0 shows the plot's background colour, not palette entry 0.
      const Rgb expected = ega_palette[static_cast<std::size_t>(pixel == 0 ? plot.background() : pixel)];
      ++compared;
      if (png[static_cast<std::size_t>(y * 640 + x)] != expected) ++differing;
    }
  }
  // Of 224000 pixels fewer than 24000 may be skipped, about 214 cells, so the comparison cannot
  // pass on an almost empty set.
  EXPECT_GT(compared, 200000);
  EXPECT_EQ(differing, 0);
}

TEST_F(PictureDirectory, ADirectoryThatCannotBeMadeStopsTheRunBeforeItStarts) {
  const std::string file = directory_ + "/a-file";
  std::FILE* made = std::fopen(file.c_str(), "w");
  ASSERT_NE(made, nullptr);
  std::fclose(made);
  // The first path is an ordinary file, and the second would need a directory inside that file.
  for (const std::string& bad : {file, file + "/below"}) {
    const auto run = console::testing::run_binary(LAB_BIN_DIR "/thrm-shift", "--pictures " + bad, shift_3);
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_EQ(run.output, "") << bad;  // nothing ran
  }
}

TEST_F(PictureDirectory, AFileThatCannotBeWrittenLaterStopsTheRunWithStatus74) {
  // The third picture's name is taken by a directory.
  std::filesystem::create_directories(directory_ + "/thrm-shift-0003.png");
  const auto run = console::testing::run_binary(LAB_BIN_DIR "/thrm-shift", "--pictures " + directory_, shift_3);
  EXPECT_EQ(run.status, 74);
  EXPECT_TRUE(std::filesystem::exists(directory_ + "/thrm-shift-0002.png"));
  EXPECT_FALSE(std::filesystem::exists(directory_ + "/thrm-shift-0004.png"));
}

TEST(GraphicsVariable, ForcesTheTerminalOnlyAndAnUnknownValueIsRefused) {
  // The reference transcript is taken before the loop sets the variable.
  const auto plain = console::testing::run_binary(LAB_BIN_DIR "/thrm-shift", "", shift_3);
  for (const char* mode : {"kitty", "sixel", "braille", "ascii"}) {
    // The started program inherits this variable; the final 1 lets each mode replace the one
    // before.
    setenv("FOURIER_LAB_GRAPHICS", mode, 1);
    const auto forced = console::testing::run_binary(LAB_BIN_DIR "/thrm-shift", "", shift_3);
    EXPECT_EQ(forced.status, 0) << mode;
    EXPECT_EQ(forced.output, plain.output) << mode;  // the transcript is never a picture
  }
  setenv("FOURIER_LAB_GRAPHICS", "png", 1);
  const auto refused = console::testing::run_binary(LAB_BIN_DIR "/thrm-shift", "", shift_3);
  // Unset before the checks, so the help run below does not see the refused value.
  unsetenv("FOURIER_LAB_GRAPHICS");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.output, "");

  const auto help = console::testing::run_binary(LAB_BIN_DIR "/thrm-shift", "--help", "");
  for (const char* said : {"\n  --pictures DIR  ", "\n  FOURIER_LAB_GRAPHICS  kitty, sixel, braille or ascii", "cells of 10x20 pixels",
                           "\n  74   a picture file could not be written\n"})
    EXPECT_NE(help.output.find(said), std::string::npos) << said;
}

}  // namespace
}  // namespace thrm_shift
