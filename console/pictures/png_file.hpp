#pragma once
// Screen images as PNG files: 4-bit indexed, the 16 EGA colours as the palette.

#include <string>

#include "pictures/screen_image.hpp"

namespace console {

// Throws std::runtime_error naming the file and the cause when it cannot be written.
void write_png(const std::string& path, const IndexedImage& image);

}  // namespace console
