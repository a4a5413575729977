#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/host/terminal/tone_queue.h"

namespace quorble {

// The PC's timer clock: a tone of f hertz is this divided by the divisor.
inline constexpr int kTimerClock = 1193181;

// The divisor that the timer is given for a tone of `hertz` (1 for anything
// faster than the clock itself).
std::int32_t TimerDivisor(int hertz);

// The PC speaker as a sound card hears it: the timer's square wave, stepped
// with band-limited edges so that high tones do not fold back as noise, then a
// DC blocker so that starts and stops need no fades. Pure: samples in, samples
// out, no clock and no device.
class SpeakerSynth {
 public:
  // The level of the steady wave, in 16-bit sample units.
  static constexpr double kPeak = 8192;
  // Half the width of a band-limited edge: the output lags the changes by
  // about this many samples.
  static constexpr int kHalfWidth = 16;

  explicit SpeakerSynth(int sample_rate);

  // Renders the next out.size() samples, applying every queued change whose
  // sample has come (a late one at once, at the start of the block).
  void Render(std::span<std::int16_t> out, ToneQueue& changes);

  // Samples rendered so far: the sample time of the next one.
  std::int64_t Position() const { return position_; }

 private:
  static constexpr int kRing = 64;  // more than the 2 * kHalfWidth samples an edge touches

  void ApplyDue(ToneQueue& changes);
  void SetOscillator(std::int32_t divisor);
  void Edge(double offset, double to_level);
  double HalfLength(bool high) const;
  double StepAt(double index) const;

  int rate_;
  double highest_hz_;        // above this the wave is all beyond the pass band
  double dc_pole_;           // the DC blocker's feedback
  std::vector<float> step_;  // the band-limited step, kPhases entries per sample

  std::int64_t position_ = 0;
  // What the engine asked for, and the beep laid over it.
  std::int32_t steady_divisor_ = 0;
  bool beeping_ = false;
  std::int64_t beep_end_ = 0;
  // The timer's output as it stands: divisor (0: silent), level, and the
  // samples left in the current half cycle.
  std::int32_t divisor_ = 0;
  bool high_ = false;
  double level_ = 0;
  double to_edge_ = 0;
  // Edges in progress: the settled level and the ring of their tails.
  double settled_ = 0;
  std::array<double, kRing> blend_{};
  std::array<double, kRing> settle_{};
  // DC blocker state.
  double last_in_ = 0;
  double last_out_ = 0;
};

}  // namespace quorble
