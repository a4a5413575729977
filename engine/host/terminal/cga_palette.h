#pragma once

#include <array>
#include <cstdint>

namespace quorble {

struct Rgb {
  std::uint8_t R, G, B;
};

// The colours of the PC text attribute as the CGA shows them.
// clang-format off
inline constexpr std::array<Rgb, 16> kCgaPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

// ANSI numbers blue and red, cyan and yellow the other way round from the PC.
inline constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// How bright a colour is, 0..255: the grey it shows as on a monochrome
// monitor in the black-and-white mode.
constexpr int Luma(int colour) {
  const Rgb c = kCgaPalette[static_cast<std::size_t>(colour & 15)];
  return (299 * c.R + 587 * c.G + 114 * c.B + 500) / 1000;
}

// The nearest of the four greys the 16 ANSI colours have: black, dark grey,
// light grey, white, as PC colour numbers.
constexpr int NearestGrey(int colour) {
  const int l = Luma(colour);
  if (l < 43) return 0;
  if (l < 128) return 8;
  if (l < 213) return 7;
  return 15;
}

// The grey a text colour shows as in the black-and-white mode. A monochrome
// monitor shows the intensity bit as brightness, so a bright colour is
// always bright: dim ones such as light blue stay readable on black.
constexpr int TextGrey(int colour) {
  colour &= 15;
  if (colour == 0) return 0;
  if (colour == 8) return 8;
  return colour < 8 ? 7 : 15;
}

}  // namespace quorble
