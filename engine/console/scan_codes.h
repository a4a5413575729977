#pragma once

#include <cstdint>

namespace quorble::scan {

// PC scan codes of the extended keys, as the second code after 27.
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kShiftF1 = 84;  // Shift+F1..F10 are 84..93
inline constexpr std::uint8_t kCtrlF1 = 94;   // Ctrl+F1..F10 are 94..103
inline constexpr std::uint8_t kAltF1 = 104;   // Alt+F1..F10 are 104..113
inline constexpr std::uint8_t kAltF10 = 113;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kAltQ = 16;
inline constexpr std::uint8_t kAltN = 49;
inline constexpr std::uint8_t kAltM = 50;
inline constexpr std::uint8_t kAltComma = 51;
inline constexpr std::uint8_t kAltPeriod = 52;

}  // namespace quorble::scan
