#pragma once
// Pictures in the kitty graphics protocol: the image as a 16-colour PNG
// (a quarter of the bytes of 24-bit RGB to compress, so the fastest to
// make), base64 in chunks, placed at the cursor over a given number
// of cells. Sending it again under the same image id replaces the old
// picture, so a long session keeps one image in the terminal.

#include <cstddef>
#include <string>
#include <string_view>

#include "screen_image.hpp"

namespace console {

// The image id and placement id of the suite's one picture.
inline constexpr int kitty_image_id = 7291;
inline constexpr int kitty_placement_id = 1;

// Transmits and shows the image over columns x rows cells from the cursor,
// leaving the cursor where it is; the terminal sends no reply.
std::string kitty_picture(const IndexedImage& image, int columns, int rows);

namespace kitty_detail {

// A text made at compile time, so that it can be written from a signal handler.
template <std::size_t Size>
struct FixedText {
  char text[Size]{};
  constexpr operator std::string_view() const { return {text, Size - 1}; }
  constexpr const char* c_str() const { return text; }
};

constexpr std::size_t decimal_digits(int number) { return number < 10 ? 1 : 1 + decimal_digits(number / 10); }

// ESC _ G a=d,d=I,i=<id>,q=2 ST, after `before`.
template <std::size_t BeforeSize>
constexpr auto delete_sequence(const char (&before)[BeforeSize]) {
  constexpr std::string_view head = "\x1b_Ga=d,d=I,i=", tail = ",q=2\x1b\\";
  FixedText<BeforeSize - 1 + head.size() + decimal_digits(kitty_image_id) + tail.size() + 1> out;
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < BeforeSize; ++i) out.text[at++] = before[i];
  for (const char c : head) out.text[at++] = c;
  for (int number = kitty_image_id, place = static_cast<int>(decimal_digits(kitty_image_id)) - 1; place >= 0; --place) {
    out.text[at + static_cast<std::size_t>(place)] = static_cast<char>('0' + number % 10);
    number /= 10;
  }
  at += decimal_digits(kitty_image_id);
  for (const char c : tail) out.text[at++] = c;
  return out;
}

}  // namespace kitty_detail

// Deletes the picture and frees its data in the terminal.
inline constexpr auto kitty_delete_picture = kitty_detail::delete_sequence("");
// The same after an ST, which first ends a picture's escape string that was
// cut off, so that the terminal reads the delete as a command.
inline constexpr auto kitty_delete_after_cut = kitty_detail::delete_sequence("\x1b\\");

}  // namespace console
