/*
 * Encodes a palette image as a sixel string through libsixel. Each call makes its own output
 * object, whose callback appends the encoded chunks to a local string, while one dither holding
 * the EGA palette is shared by all calls.
 */
#include "sixel_encoder.hpp"

#include <sixel.h>

#include <stdexcept>

#include "ega_palette.hpp"

namespace console {
namespace {

extern "C" int append_to_string(char* data, int size, void* target) {
  static_cast<std::string*>(target)->append(data, static_cast<std::size_t>(size));
  return size;
}

// The dither holds the palette, the same for every picture: made once.
sixel_dither_t* ega_dither() {
  // The initialiser runs once, on first use; if it throws, the next call tries again. Callers
  // share the result and must not release it.
  static sixel_dither_t* dither = [] {
    sixel_dither_t* made = nullptr;
    if (SIXEL_FAILED(sixel_dither_new(&made, 16, nullptr))) throw std::runtime_error("libsixel cannot make a palette");
    unsigned char palette[16 * 3];
    for (std::size_t i = 0; i < 16; ++i) {
      palette[i * 3] = ega_palette[i].red;
      palette[i * 3 + 1] = ega_palette[i].green;
      palette[i * 3 + 2] = ega_palette[i].blue;
    }
    sixel_dither_set_palette(made, palette);
    // Each pixel byte is a palette index, not a colour.
    sixel_dither_set_pixelformat(made, SIXEL_PIXELFORMAT_PAL8);
    return made;
  }();
  return dither;
}

}  // namespace

std::string sixel_picture(const IndexedImage& image) {
  std::string out;
  out.reserve(64 * 1024);
  sixel_output_t* output = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, append_to_string, &out, nullptr)))
    throw std::runtime_error("libsixel cannot start an output");
  // libsixel reads the pixels without changing them, though its signature does not say so.
  auto* pixels = const_cast<unsigned char*>(image.pixels.data());
  const SIXELSTATUS status = sixel_encode(pixels, image.width, image.height, 8, ega_dither(), output);
  // Released before the status is looked at, so a failed encoding frees it too.
  sixel_output_unref(output);
  if (SIXEL_FAILED(status)) throw std::runtime_error("libsixel cannot encode the picture");
  return out;
}

}  // namespace console
