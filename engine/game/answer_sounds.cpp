#include "engine/game/quiz.h"

namespace quorble {

// A falling sweep from 1000 Hz to 20 Hz, as fast as the tones can be set.
// The tone is stopped also with sound off.
void Quiz::RefuseKey() {
  if (state_.SoundOn) {
    for (int n = 500; n >= 10; --n) con_.Sound(2 * n);
  }
  con_.NoSound();
}

// Right: a rising run of 110 ms. Wrong: a falling buzz of 1575 ms, in which
// products of 18 Hz or less leave the previous tone sounding.
void Quiz::PlayResultSound(bool right) {
  if (state_.SoundOn) {
    if (right) {
      for (int k = 5; k <= 15; ++k) {
        con_.Sound(k * k * k / 3);
        con_.Delay(k);
      }
    } else {
      for (int i = 25; i >= 1; --i) {
        for (int j = 20; j >= 1; --j) {
          con_.Sound(i * j);
          con_.Delay(j / 3);
        }
      }
    }
  }
  con_.NoSound();
}

}  // namespace quorble
