#include "plot_surface.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "float_flags.hpp"

namespace console {
namespace {

using Wide = __int128;

// The quotient rounded toward minus infinity, for a positive divisor.
Wide floor_div(Wide numerator, Wide divisor) {
  Wide quotient = numerator / divisor;
  if (numerator % divisor != 0 && numerator < 0) --quotient;
  return quotient;
}

// End points within this distance are rounded and drawn exactly; whole
// numbers this large keep the integer arithmetic of the drawing exact.
constexpr double exact_reach = 1 << 30;
// A line reaching further is first cut, in floating point, to this margin
// around the surface.
constexpr double cut_margin = 1 << 20;

struct Box {
  double low_x, low_y, high_x, high_y;
};

int outcode(double x, double y, const Box& box) {
  return (x < box.low_x ? 1 : 0) | (x > box.high_x ? 2 : 0) | (y < box.low_y ? 4 : 0) | (y > box.high_y ? 8 : 0);
}

// Cuts the segment p1-p2 to the box (Cohen and Sutherland); false when
// nothing of it lies inside. Each cut end is put exactly on the side it
// crossed, so a line parallel to an axis keeps its exact row or column.
bool cut_to_box(double& x1, double& y1, double& x2, double& y2, const Box& box) {
  int code1 = outcode(x1, y1, box);
  int code2 = outcode(x2, y2, box);
  // Each cut puts one end on one side; four cuts of each end reach the box
  // unless rounding keeps a cut end a hair outside, which the clamp settles.
  for (int cut = 0; cut < 8 && (code1 | code2) != 0; ++cut) {
    if ((code1 & code2) != 0) return false;
    const bool first = code1 != 0;
    const int code = first ? code1 : code2;
    double x, y;
    if (code & 4) {
      y = box.low_y;
      x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
    } else if (code & 8) {
      y = box.high_y;
      x = x1 + (x2 - x1) * ((y - y1) / (y2 - y1));
    } else if (code & 1) {
      x = box.low_x;
      y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
    } else {
      x = box.high_x;
      y = y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
    }
    if (first) {
      x1 = x;
      y1 = y;
      code1 = outcode(x1, y1, box);
    } else {
      x2 = x;
      y2 = y;
      code2 = outcode(x2, y2, box);
    }
  }
  if ((code1 & code2) != 0) return false;
  x1 = std::clamp(x1, box.low_x, box.high_x);
  y1 = std::clamp(y1, box.low_y, box.high_y);
  x2 = std::clamp(x2, box.low_x, box.high_x);
  y2 = std::clamp(y2, box.low_y, box.high_y);
  return true;
}

}  // namespace

PlotSurface::PlotSurface() {
  for (Page& page : pages_) page.pixels.assign(static_cast<std::size_t>(plot_width * plot_height), 0);
}

void PlotSurface::Page::clear() {
  std::fill(pixels.begin(), pixels.end(), 0);
  chars.fill(PlotChar{});
}

void PlotSurface::put_char(int row, int column, char ch) {
  active().chars[cell_index(row, column)] = PlotChar{ch, foreground_};
}

void PlotSurface::scroll_window() {
  Page& page = active();
  std::uint8_t* pixels = page.pixels.data();
  const std::size_t row_bytes = plot_width;
  std::memmove(pixels, pixels + cell_height * row_bytes, (scroll_pixel_rows - cell_height) * row_bytes);
  std::memset(pixels + (scroll_pixel_rows - cell_height) * row_bytes, 0, cell_height * row_bytes);
  auto first = page.chars.begin();
  std::copy(first + screen_columns, first + window_rows * screen_columns, first);
  std::fill(first + (window_rows - 1) * screen_columns, first + window_rows * screen_columns, PlotChar{});
}

void PlotSurface::clear() { active().clear(); }

void PlotSurface::set_colours(int foreground, int background) {
  foreground_ = static_cast<std::uint8_t>(foreground & 15);
  background_ = static_cast<std::uint8_t>(background & 15);
}

void PlotSurface::set_pages(int active, int visual) {
  active_ = active & 1;
  visual_ = visual & 1;
}

void PlotSurface::reset() {
  for (Page& page : pages_) page.clear();
  active_ = 0;
  visual_ = 0;
  foreground_ = 15;
  background_ = 0;
}

void PlotSurface::set_pixel(long long x, long long y) {
  if (x < 0 || x >= plot_width || y < 0 || y >= plot_height) return;
  Page& page = active();
  page.pixels[static_cast<std::size_t>(y * plot_width + x)] = foreground_;
  const int row = static_cast<int>(y) / cell_height + 1;
  const int column = static_cast<int>(x) / cell_width + 1;
  PlotChar& printed = page.chars[cell_index(row, column)];
  if (printed.ch != '\0') printed.drawn_over = std::max(printed.drawn_over, foreground_);
}

// The line steps one pixel at a time along its longer extent; the other
// coordinate is the nearest whole number to the exact line, a tie going to
// the smaller coordinate, so a line drawn the other way round covers the
// same pixels. Only the steps whose major coordinate lies on the surface are
// visited, so a line reaching far off the surface costs no more than one
// that stays on it.
void PlotSurface::draw_line(int x1, int y1, int x2, int y2) { draw_whole_line(x1, y1, x2, y2); }

// A far end point is cut back in floating point before anything becomes an
// integer, so no conversion can overflow; the cut end is then within a
// pixel of the exact line. The conversions raise no flag the program sees.
void PlotSurface::draw_line(float x1, float y1, float x2, float y2) {
  FloatFlagsKept kept;
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  double ends[4] = {x1, y1, x2, y2};
  bool near = true;
  for (double& end : ends) {
    end = std::clamp(end, -3.5e38, 3.5e38);
    near = near && std::fabs(end) <= exact_reach;
  }
  const Box box{-cut_margin, -cut_margin, plot_width - 1 + cut_margin, plot_height - 1 + cut_margin};
  if (!near && !cut_to_box(ends[0], ends[1], ends[2], ends[3], box)) return;
  long long whole[4];
  for (int i = 0; i < 4; ++i) whole[i] = static_cast<long long>(std::nearbyint(ends[i]));
  draw_whole_line(whole[0], whole[1], whole[2], whole[3]);
}

void PlotSurface::draw_whole_line(long long x1, long long y1, long long x2, long long y2) {
  const bool x_major = (x2 > x1 ? x2 - x1 : x1 - x2) >= (y2 > y1 ? y2 - y1 : y1 - y2);
  const long long major1 = x_major ? x1 : y1;
  const long long minor1 = x_major ? y1 : x1;
  const long long major_delta = x_major ? x2 - x1 : y2 - y1;
  const long long minor_delta = x_major ? y2 - y1 : x2 - x1;
  const long long major_size = x_major ? plot_width : plot_height;
  const long long length = major_delta < 0 ? -major_delta : major_delta;
  const long long step = major_delta < 0 ? -1 : 1;

  // Steps t = 0 .. length, at major coordinate major1 + step * t.
  long long first = step > 0 ? -major1 : major1 - (major_size - 1);
  long long last = step > 0 ? major_size - 1 - major1 : major1;
  first = std::max(first, 0LL);
  last = std::min(last, length);
  for (long long t = first; t <= last; ++t) {
    const long long major = major1 + step * t;
    long long minor = minor1;
    if (length > 0) {
      const Wide twice = 2 * static_cast<Wide>(t) * minor_delta;
      minor += static_cast<long long>(floor_div(twice + length - 1, 2 * static_cast<Wide>(length)));
    }
    if (x_major)
      set_pixel(major, minor);
    else
      set_pixel(minor, major);
  }
}

std::string PlotSurface::row_text(int page, int row) const {
  std::string text(screen_columns, ' ');
  for (int column = 1; column <= screen_columns; ++column) {
    const char ch = character(page, row, column).ch;
    if (ch != '\0') text[static_cast<std::size_t>(column - 1)] = ch;
  }
  return text;
}

}  // namespace console
