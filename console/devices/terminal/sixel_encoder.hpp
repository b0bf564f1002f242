#pragma once
// Pictures as sixel graphics, encoded by libsixel with the 16 EGA colours
// as a fixed palette (no quantising: every pixel keeps its colour number).

#include <string>

#include "screen_image.hpp"

namespace console {

// A complete sixel string (DCS ... ST) drawing the image at the cursor.
std::string sixel_picture(const IndexedImage& image);

}  // namespace console
