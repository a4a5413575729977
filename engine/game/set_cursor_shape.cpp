/*
 * Turns a cursor kind into start and end scan lines, using the table for the screen type in use.
 */
#include "engine/game/quiz.h"

namespace quorble {

namespace {

struct ScanLines {
  std::uint8_t Start, End;
};

// Indexed by kind 1..3: colour screen, monochrome screen.
constexpr ScanLines kColorShapes[] = {{0, 0}, {0x07, 0x07}, {0x00, 0x08}, {0x20, 0x00}};
constexpr ScanLines kMonoShapes[] = {{0, 0}, {0x0C, 0x0D}, {0x00, 0x0E}, {0x20, 0x00}};

}  // namespace

void Quiz::SetCursorShape(CursorKind kind) {
  // The index is unchecked, so a new kind needs a row in both tables.
  const auto i = static_cast<std::size_t>(kind);
  const ScanLines shape = state_.ColorScreen ? kColorShapes[i] : kMonoShapes[i];
  con_.VideoSetCursorShape(shape.Start, shape.End);
}

}  // namespace quorble
