/*
 * Turns an indexed picture into the escape sequences that make a terminal show it by the kitty
 * graphics protocol. The colour numbers are expanded to RGB, compressed with zlib and written as
 * base64, and the resulting text is cut into chunks, each wrapped in a sequence of its own.
 */
#include "pictures/kitty_encoder.hpp"

#include <zlib.h>

#include <stdexcept>

#include "pictures/ega_palette.hpp"

namespace console {
namespace {

constexpr char base64_digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The protocol takes at most 4096 bytes of base64 in one escape sequence.
constexpr std::size_t chunk_size = 4096;

// Three bytes become four digits. One byte left over gives two digits and "==", two give three
// digits and "=", so the length is always a multiple of 4.
void append_base64(std::string& out, const unsigned char* data, std::size_t size) {
  std::size_t at = 0;
  for (; at + 3 <= size; at += 3) {
    const unsigned triple = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
    out += base64_digits[(triple >> 18) & 63];
    out += base64_digits[(triple >> 12) & 63];
    out += base64_digits[(triple >> 6) & 63];
    out += base64_digits[triple & 63];
  }
  if (at < size) {
    const unsigned triple = (data[at] << 16) | (at + 1 < size ? data[at + 1] << 8 : 0);
    out += base64_digits[(triple >> 18) & 63];
    out += base64_digits[(triple >> 12) & 63];
    out += at + 1 < size ? base64_digits[(triple >> 6) & 63] : '=';
    out += '=';
  }
}

std::string compressed_rgb(const IndexedImage& image) {
  std::string rgb(image.pixels.size() * 3, '\0');
  char* out = rgb.data();
  for (const std::uint8_t index : image.pixels) {
    // The mask keeps the index within the sixteen colours.
    const Rgb& colour = ega_palette[index & 15];
    *out++ = static_cast<char>(colour.red);
    *out++ = static_cast<char>(colour.green);
    *out++ = static_cast<char>(colour.blue);
  }
  uLongf size = compressBound(static_cast<uLong>(rgb.size()));
  std::string packed(size, '\0');
  // The fastest level: the picture is mostly long runs of one colour and
  // rows repeated by the scaling, which even level 1 finds.
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rgb.data()),
                static_cast<uLong>(rgb.size()), 1) != Z_OK)
    throw std::runtime_error("cannot compress the picture");
  // compress2 took the buffer's capacity in size and left the packed length there; the unused tail
  // is cut off.
  packed.resize(size);
  return packed;
}

}  // namespace

std::string kitty_picture(const IndexedImage& image, int columns, int rows) {
  const std::string packed = compressed_rgb(image);
  std::string payload;
  payload.reserve((packed.size() + 2) / 3 * 4);
  append_base64(payload, reinterpret_cast<const unsigned char*>(packed.data()), packed.size());

  std::string out;
  out.reserve(payload.size() + payload.size() / chunk_size * 16 + 128);
  // The test for 0 lets an empty payload still produce one complete sequence.
  for (std::size_t at = 0; at < payload.size() || at == 0; at += chunk_size) {
    const bool last = at + chunk_size >= payload.size();
    out += "\x1b_G";
    // Only the first sequence describes the picture; later ones carry just m and data. C=1 leaves
    // the cursor where it is, and q=2 stops the terminal from sending replies that would arrive as
    // typed input.
    if (at == 0) {
      out += "a=T,f=24,o=z,s=" + std::to_string(image.width) + ",v=" + std::to_string(image.height) +
             ",i=" + std::to_string(kitty_image_id) + ",p=" + std::to_string(kitty_placement_id) +
             ",c=" + std::to_string(columns) + ",r=" + std::to_string(rows) + ",C=1,q=2,";
    }
    out += last ? "m=0;" : "m=1;";
    out.append(payload, at, chunk_size);
    out += "\x1b\\";
    if (last) break;
  }
  return out;
}

}  // namespace console
