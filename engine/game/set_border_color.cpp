#include "engine/game/quiz.h"

namespace quorble {

// A monochrome adapter has no border to colour.
void Quiz::SetBorderColor(int color) {
  if (!state_.ColorScreen) return;
  con_.VideoSetBorder(static_cast<std::uint8_t>(color));
}

}  // namespace quorble
