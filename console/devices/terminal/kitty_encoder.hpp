#pragma once
// Pictures in the kitty graphics protocol: the image as a 16-colour PNG
// (a quarter of the bytes of 24-bit RGB to compress, so the fastest to
// make), base64 in chunks, placed at the cursor over a given number
// of cells. Sending it again under the same image id replaces the old
// picture, so a long session keeps one image in the terminal.

#include <string>

#include "screen_image.hpp"

namespace console {

// The image id and placement id of the suite's one picture.
inline constexpr int kitty_image_id = 7291;
inline constexpr int kitty_placement_id = 1;

// Transmits and shows the image over columns x rows cells from the cursor,
// leaving the cursor where it is; the terminal sends no reply.
std::string kitty_picture(const IndexedImage& image, int columns, int rows);

// Deletes the picture and frees its data in the terminal.
inline constexpr char kitty_delete_picture[] = "\x1b_Ga=d,d=I,i=7291,q=2\x1b\\";

}  // namespace console
