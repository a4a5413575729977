/*
 * Plays a 350 Hz tone for 40 ms, then stays silent for 50 ms; with sound off it returns without
 * any delay.
 */
#include "engine/game/quiz.h"

namespace quorble {

void Quiz::Click() {
  if (!state_.SoundOn) return;
  con_.Sound(350);
  con_.Delay(40);
  con_.NoSound();
  con_.Delay(50);
}

}  // namespace quorble
