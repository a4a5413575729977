#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace quorble::testing
