/*
 * Names the cursor shapes that SetCursorShape takes, numbered from 1.
 */
#pragma once

#include <cstdint>

namespace quorble {

enum class CursorKind : std::uint8_t { NormalCursor = 1, BlockCursor = 2, HiddenCursor = 3 };

}  // namespace quorble
