#include "png_file.hpp"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "ega_palette.hpp"

namespace console {
namespace {

// libpng reports an error by a long jump back into png_bytes; the message
// is kept here to be thrown from there.
struct Encoding {
  std::string* out = nullptr;
  char message[200] = "";
};

extern "C" void on_png_error(png_structp png, png_const_charp message) {
  auto* encoding = static_cast<Encoding*>(png_get_error_ptr(png));
  std::snprintf(encoding->message, sizeof encoding->message, "%s", message);
  png_longjmp(png, 1);
}

extern "C" void on_png_warning(png_structp, png_const_charp) {}

extern "C" void on_png_write(png_structp png, png_bytep data, png_size_t size) {
  static_cast<Encoding*>(png_get_io_ptr(png))->out->append(reinterpret_cast<const char*>(data), size);
}

extern "C" void on_png_flush(png_structp) {}

}  // namespace

std::string png_bytes(const IndexedImage& image, int compression_level) {
  std::string out;
  out.reserve(32 * 1024);
  Encoding encoding;
  encoding.out = &out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, on_png_error, on_png_warning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("out of memory");
  }
  volatile bool failed = false;  // set after the long jump back
  // Nothing with a destructor is made between setjmp and the jump back.
  if (setjmp(png_jmpbuf(png)) != 0) {
    failed = true;
  } else {
    png_set_write_fn(png, &encoding, on_png_write, on_png_flush);
    png_set_compression_level(png, compression_level);
    // Palette images compress best unfiltered, and that is also the fastest.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (std::size_t i = 0; i < 16; ++i) palette[i] = png_color{ega_palette[i].red, ega_palette[i].green, ega_palette[i].blue};
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    png_set_packing(png);  // one colour number a byte in, two a byte in the file
    for (int y = 0; y < image.height; ++y)
      png_write_row(png, &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)]);
    png_write_end(png, info);
  }
  png_destroy_write_struct(&png, &info);
  if (failed) throw std::runtime_error(encoding.message);
  return out;
}

void write_png(const std::string& path, const IndexedImage& image) {
  std::string bytes;
  try {
    bytes = png_bytes(image);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot write " + path + ": " + error.what());
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int write_error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed)
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(written ? errno : write_error));
}

}  // namespace console
