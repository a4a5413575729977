#pragma once

#include "engine/console/keyboard_queue.h"
#include "engine/console/text_screen.h"
#include "engine/console/time_of_day.h"

namespace quorble {

// What a platform supplies to the console: keys, time, sound and a display
// for the screen model. The terminal host and the headless test host are the two.
class Host {
 public:
  virtual ~Host() = default;

  // The screen the host shows; called once, before anything else.
  virtual void Attach(const TextScreen& screen) = 0;

  // Moves the keys that have arrived into the buffer without waiting for one.
  // Called on every key test, so it may bring the display up to date (at a
  // modest frame rate) and must keep a polling loop from spinning the CPU.
  virtual void Poll(KeyboardQueue& keys) = 0;

  // Shows the screen, then waits until a key has arrived (moved into the
  // buffer) or a break has been requested.
  virtual void Wait(KeyboardQueue& keys) = 0;

  // Ctrl-Break, a signal, or the end of input.
  virtual bool BreakRequested() = 0;

  // Shows the screen, then lets n milliseconds pass.
  virtual void Pause(int milliseconds) = 0;

  // Starts or retunes the speaker's steady tone; stops it.
  virtual void Tone(int hertz) = 0;
  virtual void ToneOff() = 0;
  // Code 7 written to the console.
  virtual void Beep() = 0;

  virtual TimeOfDay Now() = 0;

  // The program is ending: show the screen one last time.
  virtual void Finish() = 0;
};

}  // namespace quorble
