#pragma once
// Screen images as PNG: 4-bit indexed, the 16 EGA colours as the palette.

#include <string>

#include "screen_image.hpp"

namespace console {

// The PNG file's bytes. Level 1 is fastest (the terminal's pictures);
// the files on disk take the default.
std::string png_bytes(const IndexedImage& image, int compression_level = -1);

// Throws std::runtime_error naming the file and the cause when it cannot be written.
void write_png(const std::string& path, const IndexedImage& image);

}  // namespace console
