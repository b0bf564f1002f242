#pragma once
// The 8x14 bitmap font the screens are drawn with in pictures: one glyph for
// each character code (read as Latin-1), 14 rows of 8 bits, the leftmost
// pixel in the highest bit. The data is made at build time from a console
// font package.

#include <array>
#include <cstdint>

namespace console {

using GlyphRows = std::array<std::uint8_t, 14>;

extern const std::array<GlyphRows, 256> screen_font;

inline const GlyphRows& glyph_rows(char ch) { return screen_font[static_cast<unsigned char>(ch)]; }

}  // namespace console
