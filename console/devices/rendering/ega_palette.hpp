#pragma once
// The 16 colour numbers as the EGA shows them: each channel 0, 85, 170 or
// 255, with colour 6 the brown of a real EGA rather than dark yellow.

#include <array>
#include <cstdint>

namespace console {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr std::array<Rgb, 16> ega_palette = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

}  // namespace console
