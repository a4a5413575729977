#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/host/terminal/terminal_caps.h"

namespace quorble {

// What to send for each code page 437 byte: its UTF-8 form, or without
// UTF-8 a character of the terminal's line-drawing set or an ASCII stand-in.
class GlyphMap {
 public:
  explicit GlyphMap(const TerminalCaps& caps);

  const std::string& Text(std::uint8_t code) const { return text_[code]; }
  // Sent with the line-drawing set switched on.
  bool LineDrawing(std::uint8_t code) const { return acs_[code]; }

 private:
  std::array<std::string, 256> text_;
  std::array<bool, 256> acs_{};
};

}  // namespace quorble
