#include "engine/game/quiz.h"

namespace quorble {

// Placeholder until the banner and instructions are built.
void Quiz::ShowTitleAndInstructions() {}

}  // namespace quorble
