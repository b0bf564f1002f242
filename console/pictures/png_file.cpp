/*
 * Writes an indexed picture as a 16-colour palette PNG through libpng and reports failure as a
 * std::runtime_error naming the path. Errors inside libpng arrive by a long jump, so the outcome
 * is only noted at first; the libpng structures and the file are released on the common path
 * below, and the exception is thrown last.
 */
#include "pictures/png_file.hpp"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "pictures/ega_palette.hpp"

namespace console {
namespace {

// libpng reports an error by a long jump back into write_png; the message
// is kept here to be thrown from there.
struct WriteState {
  char message[200] = "";
};

// libpng requires that an error handler does not return, hence the jump. The message is copied
// first, cut to 199 characters, into the state that write_png owns and that outlives the jump.
extern "C" void on_png_error(png_structp png, png_const_charp message) {
  auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", message);
  png_longjmp(png, 1);
}

extern "C" void on_png_warning(png_structp, png_const_charp) {}

}  // namespace

void write_png(const std::string& path, const IndexedImage& image) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  WriteState state;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, on_png_error, on_png_warning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // Covers a failure of either allocation; the destroy call accepts a png that is null.
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    throw std::runtime_error("cannot write " + path + ": out of memory");
  }
  bool failed = false;
  // Nothing with a destructor lives between setjmp and the jump back.
  if (setjmp(png_jmpbuf(png)) != 0) {
    failed = true;
  } else {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i)
      palette[i] = png_color{ega_palette[static_cast<std::size_t>(i)].red, ega_palette[static_cast<std::size_t>(i)].green,
                             ega_palette[static_cast<std::size_t>(i)].blue};
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    png_set_packing(png);  // one colour number a byte in, two a byte in the file
    // Row y starts at y * width, so pixels must hold width * height entries without padding
    // between rows.
    for (int y = 0; y < image.height; ++y)
      png_write_row(png, &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)]);
    png_write_end(png, info);
  }
  png_destroy_write_struct(&png, &info);
  // Written bytes may still sit in the stream's buffer, so a full disk may show up only here. The
  // error number is copied at once because fclose can change errno.
  const bool flushed = std::fflush(file) == 0;
  const int flush_error = errno;
  const bool closed = std::fclose(file) == 0;
  if (failed) throw std::runtime_error("cannot write " + path + ": " + state.message);
  if (!flushed || !closed) throw std::runtime_error("cannot write " + path + ": " + std::strerror(flush_error));
}

}  // namespace console
