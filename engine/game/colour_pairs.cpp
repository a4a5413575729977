/*
 * Picks one colour of each pair, c on a colour screen and m on a monochrome one.
 */
#include "engine/game/quiz.h"

namespace quorble {

void Quiz::SetForeground(int c, int m) { con_.TextColor(state_.ColorScreen ? c : m); }

void Quiz::SetBackground(int c, int m) { con_.TextBackground(state_.ColorScreen ? c : m); }

}  // namespace quorble
