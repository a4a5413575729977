/*
 * Redraws until the colour is both allowed and absent from the history, then records it, so a
 * colour can't return within the next four picks.
 */
#include <algorithm>
#include <array>

#include "engine/game/quiz.h"

namespace quorble {

namespace {

// Never black, light grey or dark grey.
constexpr std::array<int, 13> kAllowedColors = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

int Quiz::PickRandomColor() {
  auto& history = state_.ColorHistory;
  int c;
  do {
    c = con_.Random(16);
  } while (std::find(kAllowedColors.begin(), kAllowedColors.end(), c) == kAllowedColors.end() ||
           std::find(history.begin(), history.end(), c) != history.end());
  // Shifts from the old end, or history[0] would be copied into every slot.
  history[3] = history[2];
  history[2] = history[1];
  history[1] = history[0];
  history[0] = static_cast<std::int16_t>(c);
  return c;
}

}  // namespace quorble
