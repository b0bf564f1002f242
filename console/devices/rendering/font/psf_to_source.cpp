// Build-time tool: turns a PSF1 console font of 8-pixel-wide glyphs into a
// C++ source file holding one glyph per Latin-1 character code, found
// through the font's Unicode table, so that the screens show the font's
// own letters without reading any file at run time.
//
//   psf_to_source FONT.psf[.gz] HEIGHT OUTPUT.cpp

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "psf_to_source: %s\n", message.c_str());
  std::exit(1);
}

std::vector<unsigned char> read_whole(const char* path) {
  gzFile file = gzopen(path, "rb");  // reads plain and gzipped files alike
  if (file == nullptr) fail(std::string("cannot open ") + path);
  std::vector<unsigned char> bytes;
  unsigned char buffer[4096];
  int got = 0;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
  gzclose(file);
  if (got < 0) fail(std::string("cannot read ") + path);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) fail("usage: psf_to_source FONT.psf[.gz] HEIGHT OUTPUT.cpp");
  const std::vector<unsigned char> font = read_whole(argv[1]);
  const int height = std::atoi(argv[2]);
  constexpr unsigned char has_table = 0x02;
  constexpr unsigned char has_512 = 0x01;
  if (font.size() < 4 || font[0] != 0x36 || font[1] != 0x04) fail("not a PSF1 font");
  if (font[3] != height) fail("the glyphs are " + std::to_string(font[3]) + " rows high, not " + argv[2]);
  if ((font[2] & has_table) == 0) fail("the font has no Unicode table");
  const std::size_t glyph_count = (font[2] & has_512) != 0 ? 512 : 256;
  const std::size_t glyphs_at = 4;
  std::size_t at = glyphs_at + glyph_count * static_cast<std::size_t>(height);
  if (font.size() < at) fail("the font is cut short");

  // The Unicode table: for each glyph, 16-bit code points, sequences
  // (after 0xFFFE) that this tool does not need, and 0xFFFF at the end.
  std::vector<long> glyph_of(256, -1);
  for (std::size_t glyph = 0; glyph < glyph_count; ++glyph) {
    bool in_sequence = false;
    while (true) {
      if (at + 2 > font.size()) fail("the Unicode table is cut short");
      const unsigned code = font[at] | (font[at + 1] << 8);
      at += 2;
      if (code == 0xFFFF) break;
      if (code == 0xFFFE) in_sequence = true;
      if (!in_sequence && code < 256 && glyph_of[code] < 0) glyph_of[code] = static_cast<long>(glyph);
    }
  }
  // Characters the font lacks show as its question mark; control codes
  // have no picture of their own and show blank.
  const long fallback = glyph_of['?'];
  if (fallback < 0) fail("the font has no question mark");

  std::ofstream out(argv[3]);
  out << "// Generated at build time from " << argv[1] << " by psf_to_source; do not edit.\n"
      << "#include \"screen_font.hpp\"\n\nnamespace console {\n\n"
      << "const std::array<GlyphRows, 256> screen_font = {{\n";
  for (int code = 0; code < 256; ++code) {
    out << "  {{";
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
    const long glyph = control ? -1 : (glyph_of[static_cast<std::size_t>(code)] >= 0 ? glyph_of[static_cast<std::size_t>(code)] : fallback);
    for (int row = 0; row < height; ++row) {
      const unsigned bits = glyph < 0 ? 0 : font[glyphs_at + static_cast<std::size_t>(glyph) * height + row];
      out << (row ? ", " : "") << "0x" << std::hex << bits << std::dec;
    }
    out << "}},  // " << code << "\n";
  }
  out << "}};\n\n}  // namespace console\n";
  if (!out) fail(std::string("cannot write ") + argv[3]);
  return 0;
}
