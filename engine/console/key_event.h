#pragma once

#include <cstdint>

namespace quorble {

// One key as the keyboard buffer holds it: an ordinary code, or an extended
// key (function, cursor, Alt) that reads as 27 followed by its scan code.
struct KeyEvent {
  std::uint8_t Code;
  bool Extended;

  static constexpr KeyEvent Char(std::uint8_t code) { return {code, false}; }
  static constexpr KeyEvent Scan(std::uint8_t scan) { return {scan, true}; }
  bool operator==(const KeyEvent&) const = default;
};

}  // namespace quorble
