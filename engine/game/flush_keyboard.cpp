#include "engine/game/quiz.h"

namespace quorble {

// Every discarded key lands in LastKey, so a caller that reads and then
// flushes ends up judging the last key that was waiting.
void Quiz::FlushKeyboard() {
  while (con_.KeyPressed()) state_.LastKey = con_.ReadKey();
}

}  // namespace quorble
