#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/host/terminal/speaker_synth.h"
#include "engine/host/terminal/tone_queue.h"

namespace quorble {

// The PC speaker on the sound card, through SDL's audio alone. The engine's
// tone changes are stamped on the sound's own timeline and rendered by the
// audio callback, so that pauses measured in played samples give every tone
// its exact length whatever the device's buffer size.
class PcSpeaker {
 public:
  // Opens SDL's audio subsystem only (no video, no window); silent when it is
  // unavailable or there is no device. Prints nothing.
  PcSpeaker();
  // Lets what is already stamped play out (briefly), stops the tone, closes the device.
  ~PcSpeaker();
  PcSpeaker(const PcSpeaker&) = delete;
  PcSpeaker& operator=(const PcSpeaker&) = delete;

  bool Audible() const { return device_ != 0; }
  // Starts or retunes the steady tone now; 18 Hz or less changes nothing.
  // Does not wait for the sound: retunes issued back to back each get a short
  // length of sound of their own, which the next pause accounts for.
  void Tone(int hertz);
  void Off();
  // Code 7 written to the console: a short beep that does not block.
  void Beep();
  // Lets n milliseconds pass in sound time: advances the stamp and waits on
  // the callback's count of played samples (with a wall-clock bound). Silent:
  // a plain sleep on the monotonic clock. 0 returns at once.
  void Pause(int milliseconds);

 private:
  struct Played {
    std::int64_t Start;  // first sample of the block last handed to the device
    std::int64_t End;    // one past its last
    std::int64_t AtNanos;
  };

  static void Fill(void* self, std::uint8_t* stream, int length);
  void Render(std::uint8_t* stream, int length);
  void Publish(const Played& p);
  Played ReadPlayed() const;
  // The sample being played now, as near as the last callback tells.
  std::int64_t SoundNow() const;
  // Brings a stamp that fell behind the sound (after idle time) up to it.
  void CatchUp(std::int64_t now);
  void Stamp(ToneChange change);
  bool WaitForPlayed(std::int64_t target, std::int64_t max_nanos, bool rendered);

  std::uint32_t device_ = 0;
  ToneQueue queue_;
  SpeakerSynth synth_;  // the callback's alone once the device runs
  std::vector<std::int16_t> scratch_;

  // Written by the callback under a sequence count, read by the engine.
  std::atomic<std::uint32_t> played_seq_{0};
  std::atomic<std::int64_t> played_start_{0};
  std::atomic<std::int64_t> played_end_{0};
  std::atomic<std::int64_t> played_at_{0};

  // The engine's place on the sound's timeline.
  std::int64_t stamp_ = 0;
  std::int64_t last_change_ = 0;
  std::int64_t beep_end_ = 0;  // where the last beep stops
  bool sounding_ = false;
};

}  // namespace quorble
