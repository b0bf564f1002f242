#pragma once
// A grid of cells as UTF-8 text, as the transcript writes a screen.

#include <string>

#include "cell_rendering.hpp"

namespace console {

// The rows of the grid as UTF-8 text, trailing blanks removed and trailing
// empty rows dropped.
std::string grid_text(const DisplayGrid& grid);

void append_utf8(std::string& out, char32_t glyph);

}  // namespace console
