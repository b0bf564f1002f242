#pragma once
// The two-column listing of a transform's Q values and the timed run that
// shows it: header, clock, transform, clock, listing, time, pause.

#include <functional>
#include <span>
#include <string_view>

#include "console.hpp"

namespace fft {

struct ListingFormat {
  std::string_view index_pattern;  // "###", "##" or "####"
  std::string_view value_pattern;  // "+##.#####" or "+##.######"
};

// For Q values of each part, Q/2 lines: index I, real(I), imaginary(I) on
// the left and the same for I + Q/2 on the right. A row of FftRows, which
// holds one point more, lists as its Q points: point Q is never shown.
void print_fft_table(console::Console& con, const ListingFormat& format, std::span<const float> real,
                     std::span<const float> imaginary);

// What a transform leaves to be listed.
struct TransformResult {
  std::span<const float> real;
  std::span<const float> imaginary;
};
using Transform = std::function<TransformResult()>;

// The header line of a run: two texts, the second ending the line.
struct RunHeader {
  std::string_view first;
  std::string_view second;
};

// Clears the screen and prints the header line and two blank lines.
void print_run_header(console::Console& con, const RunHeader& header);

// print_run_header, then the transform between two clock readings, its
// listing, the time and the pause. Only the transform is timed.
void transform_run(console::Console& con, const RunHeader& header, const ListingFormat& format,
                   const Transform& transform);

}  // namespace fft
