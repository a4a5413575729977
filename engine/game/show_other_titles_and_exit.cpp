#include "engine/game/quiz.h"

namespace quorble {

// Placeholder until the other-titles page is built.
void Quiz::ShowOtherTitlesAndExit() { con_.Halt(0); }

}  // namespace quorble
