/*
 * Packs the image as a PNG, turns that into base64 and cuts the text into escape sequences. The
 * first carries the placement settings, and m tells the terminal whether another piece follows.
 */
#include "kitty_encoder.hpp"

#include "png_file.hpp"

namespace console {
namespace {

constexpr char base64_digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The protocol takes at most 4096 bytes of base64 in one escape sequence.
constexpr std::size_t chunk_size = 4096;

void append_base64(std::string& out, const unsigned char* data, std::size_t size) {
  std::size_t at = 0;
  for (; at + 3 <= size; at += 3) {
    const unsigned triple = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
    out += base64_digits[(triple >> 18) & 63];
    out += base64_digits[(triple >> 12) & 63];
    out += base64_digits[(triple >> 6) & 63];
    out += base64_digits[triple & 63];
  }
  // One or two bytes are left over, padded with '=' to four characters: the single byte 0x4D gives
  // "TQ==".
  if (at < size) {
    const unsigned triple = (data[at] << 16) | (at + 1 < size ? data[at + 1] << 8 : 0);
    out += base64_digits[(triple >> 18) & 63];
    out += base64_digits[(triple >> 12) & 63];
    out += at + 1 < size ? base64_digits[(triple >> 6) & 63] : '=';
    out += '=';
  }
}

}  // namespace

std::string kitty_picture(const IndexedImage& image, int columns, int rows) {
  const std::string packed = png_bytes(image, 1);
  std::string payload;
  payload.reserve((packed.size() + 2) / 3 * 4);
  // The cast keeps bytes from 0x80 up positive; as signed chars they would spoil the shifts.
  append_base64(payload, reinterpret_cast<const unsigned char*>(packed.data()), packed.size());

  std::string out;
  out.reserve(payload.size() + payload.size() / chunk_size * 16 + 128);
  // The test for 0 lets an empty payload still produce one sequence.
  for (std::size_t at = 0; at < payload.size() || at == 0; at += chunk_size) {
    // A payload of exactly 4096 is last at once, with no empty piece after it.
    const bool last = at + chunk_size >= payload.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=100,i=" + std::to_string(kitty_image_id) + ",p=" + std::to_string(kitty_placement_id) +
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
