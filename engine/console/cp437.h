#pragma once

#include <cstdint>
#include <string_view>

namespace quorble {

// The UTF-8 form of a code page 437 glyph; code 0 shows as a blank.
std::string_view Cp437ToUtf8(std::uint8_t code);

// The code page 437 byte for a Unicode code point, or -1 when the page has none.
int Cp437FromCodePoint(char32_t cp);

}  // namespace quorble
