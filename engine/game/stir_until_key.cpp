/*
 * Draws at least one number, even if a key already waits, and leaves that key unread.
 */
#include "engine/game/quiz.h"

namespace quorble {

void Quiz::StirUntilKey() {
  do {
    con_.Random(32767);
  } while (!con_.KeyPressed());
}

}  // namespace quorble
