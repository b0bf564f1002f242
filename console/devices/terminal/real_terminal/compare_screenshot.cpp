// Compares a screenshot of a terminal showing the plot surface with the
// model's own picture of it (a 640x350 PNG from --pictures):
//
//   compare_screenshot SHOT.png MODEL.png ROWS [CURSOR_ROW CURSOR_COLUMN]
//   compare_screenshot --absent SHOT.png
//
// The picture is found in the screenshot as the box of its blue and light
// blue pixels (the plot's background and axes), ROWS screen rows high and
// 80 columns wide; its cell size follows. Every screenshot pixel in the box
// must have the colour of the model pixel it stands for under nearest-
// neighbour scaling, each channel within 3 (sixel colours travel as
// percentages: 170 comes back as 168 to 171, by terminal). The cell of the
// terminal's cursor, when given, is left out: the terminal draws it over
// the picture. With --absent it checks that no pixel of the plot's blue or
// light blue is left anywhere: no picture, not even part of one, remains.

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

Image read_png(const char* path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Image out;
  if (!png_image_begin_read_from_file(&image, path)) return out;
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

bool near(const unsigned char* a, const unsigned char* b) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > 3) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned char blue[3] = {0, 0, 170};
  const unsigned char light_blue[3] = {85, 85, 255};
  if (argc == 3 && std::string(argv[1]) == "--absent") {
    const Image shot = read_png(argv[2]);
    if (shot.width == 0) return 2;
    long left_behind = 0;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x)
        if (near(shot.at(x, y), blue) || near(shot.at(x, y), light_blue)) ++left_behind;
    std::printf("%ld pixels of the plot's colours are on the screen\n", left_behind);
    return left_behind == 0 ? 0 : 1;
  }
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: compare_screenshot SHOT.png MODEL.png ROWS [CURSOR_ROW CURSOR_COLUMN]\n");
    return 2;
  }
  const Image shot = read_png(argv[1]);
  const Image model = read_png(argv[2]);
  const int rows = std::atoi(argv[3]);
  const int cursor_row = argc == 6 ? std::atoi(argv[4]) : 0;
  const int cursor_column = argc == 6 ? std::atoi(argv[5]) : 0;
  if (shot.width == 0 || model.width != 640 || model.height != 350 || rows < 1 || rows > 25) {
    std::fprintf(stderr, "compare_screenshot: cannot read the images\n");
    return 2;
  }
  int left = shot.width, top = shot.height, right = -1, bottom = -1;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (!near(shot.at(x, y), blue) && !near(shot.at(x, y), light_blue)) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      if (y > bottom) bottom = y;
    }
  }
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  if (right < 0 || width % 80 != 0 || height % rows != 0) {
    std::fprintf(stderr, "compare_screenshot: no picture of 80 x %d cells found (box %dx%d at %d,%d)\n", rows, width,
                 height, left, top);
    return 1;
  }
  const int cell_width = width / 80;
  const int cell_height = height / rows;
  long differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (y / cell_height + 1 == cursor_row && x / cell_width + 1 == cursor_column) continue;
      const int model_x = static_cast<int>(static_cast<long long>(x) * 640 / (80 * cell_width));
      const int model_y = static_cast<int>(static_cast<long long>(y) * 350 / (25 * cell_height));
      if (!near(shot.at(left + x, top + y), model.at(model_x, model_y))) {
        if (differing < 5) {
          const unsigned char* got = shot.at(left + x, top + y);
          const unsigned char* want = model.at(model_x, model_y);
          std::fprintf(stderr, "  at %d,%d: %d,%d,%d where the model has %d,%d,%d\n", x, y, got[0], got[1], got[2],
                       want[0], want[1], want[2]);
        }
        ++differing;
      }
    }
  }
  std::printf("picture of %dx%d pixels at %d,%d: cells of %dx%d, %ld pixels differ\n", width, height, left, top,
              cell_width, cell_height, differing);
  return differing == 0 ? 0 : 1;
}
