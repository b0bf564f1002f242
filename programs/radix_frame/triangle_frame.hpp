#pragma once
// The frame of the triangle programs with a size chosen at start-up: the
// main menu, the analysis that prepares the Q/2 component triangle and
// lists its spectrum with the time the transform took, and, where offered,
// the inverse transform of whatever the last run left. The programs differ
// in their engine, the cap on the harmonics, the display during the
// preparation and the widths of the listing.

#include <string_view>

#include "butterfly.hpp"
#include "console.hpp"
#include "fft_listing.hpp"
#include "progress_display.hpp"
#include "transform_size.hpp"
#include "triangle.hpp"

namespace radix {

// A program's engine with its plan and data rows.
class TriangleEngine {
 public:
  virtual ~TriangleEngine() = default;
  virtual fft::TransformSize size() const = 0;
  virtual float K1() const = 0;
  // Where the triangle is prepared: points 0 … Q of the data rows.
  virtual fft::TriangleTarget triangle_rows() = 0;
  // After a preparation: the next run starts from the prepared rows.
  virtual void triangle_ready() {}
  virtual fft::TransformResult transform(fft::Direction direction) = 0;
};

struct TriangleProgram {
  bool offers_inverse;
  // Harmonics up to Q/2, or at most 1024 (fft::triangle_jmax).
  bool harmonics_capped;
  // The line shown before the preparation starts; none if empty.
  std::string_view preparing_line;
  fft::ListingFormat listing;
};

// The main menu until its exit entry ends the program.
[[noreturn]] void run_triangle_menu(console::Console& con, const TriangleProgram& program, TriangleEngine& engine,
                       fft::ProgressDisplay& progress);

}  // namespace radix
