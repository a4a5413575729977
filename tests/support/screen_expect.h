#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/text_screen.h"
#include "engine/host/headless/headless_host.h"

namespace quorble::testing {

// Attribute of text colour fg on background bg (blink for fg >= 16).
constexpr std::uint8_t Attr(int fg, int bg) {
  return static_cast<std::uint8_t>((fg & 0x0F) | ((bg & 0x07) << 4) | (fg >= 16 ? 0x80 : 0));
}

// Every cell of columns left..right on row y has this attribute.
inline ::testing::AssertionResult AttrsAre(const TextScreen& s, int left, int right, int y,
                                           std::uint8_t attr) {
  for (int x = left; x <= right; ++x) {
    if (s.At(x, y).Attr != attr) {
      return ::testing::AssertionFailure()
             << "cell (" << x << "," << y << ") has attribute 0x" << std::hex
             << int{s.At(x, y).Attr} << ", wanted 0x" << int{attr};
    }
  }
  return ::testing::AssertionSuccess();
}

// The raw bytes at (x, y) onwards are text, all in one attribute.
inline ::testing::AssertionResult TextAt(const TextScreen& s, int x, int y, std::string_view text,
                                         std::uint8_t attr) {
  const std::string found = RowBytes(s, y, x, x + static_cast<int>(text.size()) - 1);
  if (found != text) {
    return ::testing::AssertionFailure() << "row " << y << " from column " << x << " reads \""
                                         << found << "\", wanted \"" << text << "\"";
  }
  return AttrsAre(s, x, x + static_cast<int>(text.size()) - 1, y, attr);
}

// Columns left..right of row y are blanks in this attribute.
inline ::testing::AssertionResult BlankAt(const TextScreen& s, int left, int right, int y,
                                          std::uint8_t attr) {
  return TextAt(s, left, y, std::string(static_cast<std::size_t>(right - left + 1), ' '), attr);
}

// The characters of a frame: its corners (top left, top right, bottom left,
// bottom right), then its horizontal and its vertical line.
inline constexpr std::uint8_t kSingleFrameChars[6] = {218, 191, 192, 217, 196, 179};
inline constexpr std::uint8_t kDoubleFrameChars[6] = {201, 187, 200, 188, 205, 186};

// The cells of a frame (corners, lines, blank inside) in one attribute.
inline ::testing::AssertionResult BoxAt(const TextScreen& s, int l, int t, int r, int b,
                                        const std::uint8_t (&chars)[6], std::uint8_t attr) {
  for (int y = t; y <= b; ++y) {
    for (int x = l; x <= r; ++x) {
      std::uint8_t want = ' ';
      const bool ex = x == l || x == r, ey = y == t || y == b;
      if (ex && ey) {
        want = y == t ? (x == l ? chars[0] : chars[1]) : (x == l ? chars[2] : chars[3]);
      } else if (ey) {
        want = chars[4];
      } else if (ex) {
        want = chars[5];
      }
      if (s.At(x, y) != Cell{want, attr}) {
        return ::testing::AssertionFailure()
               << "(" << x << "," << y << ") holds " << int(s.At(x, y).Char) << "/0x" << std::hex
               << int(s.At(x, y).Attr) << ", wanted " << std::dec << int(want) << "/0x" << std::hex
               << int(attr);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Every cell outside the rectangles to skip is the same on both screens.
inline ::testing::AssertionResult SameOutside(const TextScreen& a, const TextScreen& b,
                                              const std::vector<WindowRect>& skip = {}) {
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      bool in = false;
      for (const WindowRect& c : skip) {
        in |= x >= c.Left && x <= c.Right && y >= c.Top && y <= c.Bottom;
      }
      if (!in && a.At(x, y) != b.At(x, y)) {
        return ::testing::AssertionFailure() << "(" << x << "," << y << ") differs";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quorble::testing
