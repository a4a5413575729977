#include "engine/game/quiz.h"

namespace quorble {

// Placeholder until the ordering page is built.
void Quiz::ShowOrderingPage(bool /*AtStart*/) {}

}  // namespace quorble
