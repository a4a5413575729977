#include "engine/game/quiz.h"

namespace quorble {

// Placeholder until the start-up screen is built.
void Quiz::AskStartupOptions() {}

}  // namespace quorble
