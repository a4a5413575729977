#include "engine/host/terminal/speaker_synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quorble {
namespace {

constexpr int kPhases = 128;       // table entries per sample of an edge
constexpr double kCutoff = 0.45;   // of the sample rate: the top of the pass band
constexpr double kDcCutoffHz = 5;  // well below the lowest tone, 19 Hz

// The integral of a Blackman-windowed sinc, from 0 before the edge to 1 after it.
std::vector<float> BandLimitedStep() {
  constexpr int kSpan = 2 * SpeakerSynth::kHalfWidth;
  constexpr int kEntries = kSpan * kPhases;
  constexpr int kSub = 8;  // integration steps per entry
  const double pi = std::numbers::pi;
  auto impulse = [&](double x) {
    const double y = 2 * kCutoff * x;
    const double sinc = y == 0 ? 1 : std::sin(pi * y) / (pi * y);
    const double w = 0.42 + 0.5 * std::cos(pi * x / SpeakerSynth::kHalfWidth) +
                     0.08 * std::cos(2 * pi * x / SpeakerSynth::kHalfWidth);
    return 2 * kCutoff * sinc * w;
  };
  std::vector<double> sum(kEntries + 1, 0.0);
  const double dx = 1.0 / (kPhases * kSub);
  double x = -SpeakerSynth::kHalfWidth;
  double acc = 0;
  for (int i = 1; i <= kEntries; ++i) {
    for (int s = 0; s < kSub; ++s, x += dx) acc += 0.5 * dx * (impulse(x) + impulse(x + dx));
    sum[i] = acc;
  }
  std::vector<float> step(kEntries + 1);
  for (int i = 0; i <= kEntries; ++i) step[i] = static_cast<float>(sum[i] / acc);
  return step;
}

}  // namespace

std::int32_t TimerDivisor(int hertz) {
  if (hertz <= 0) return 0;
  return std::max(1, kTimerClock / hertz);
}

SpeakerSynth::SpeakerSynth(int sample_rate)
    : rate_(sample_rate),
      highest_hz_(kCutoff * sample_rate),
      dc_pole_(std::exp(-2 * std::numbers::pi * kDcCutoffHz / sample_rate)),
      step_(BandLimitedStep()) {}

double SpeakerSynth::StepAt(double index) const {
  const auto last = static_cast<double>(step_.size() - 1);
  if (index >= last) return 1;
  const auto i = static_cast<std::size_t>(index);
  const double f = index - static_cast<double>(i);
  return step_[i] + f * (step_[i + 1] - step_[i]);
}

// A step of the timer's output `offset` samples into the current one: its
// blend is spread over the next 2 * kHalfWidth samples, then it settles.
void SpeakerSynth::Edge(double offset, double to_level) {
  const double d = to_level - level_;
  if (d == 0) return;
  level_ = to_level;
  const double u = 1 - offset;
  for (int k = 0; k < 2 * kHalfWidth; ++k) {
    blend_[(position_ + k) & (kRing - 1)] += d * StepAt((k + u) * kPhases);
  }
  settle_[(position_ + 2 * kHalfWidth) & (kRing - 1)] += d;
}

double SpeakerSynth::HalfLength(bool high) const {
  // In square-wave mode an odd count spends the extra tick high.
  const std::int32_t ticks = high ? (divisor_ + 1) / 2 : divisor_ / 2;
  return static_cast<double>(ticks) * rate_ / kTimerClock;
}

void SpeakerSynth::SetOscillator(std::int32_t divisor) {
  // A wave whose fundamental lies beyond the pass band has nothing left in it.
  if (divisor > 0 && kTimerClock / static_cast<double>(divisor) > highest_hz_) divisor = 0;
  if (divisor == divisor_) return;
  if (divisor == 0) {
    divisor_ = 0;
    Edge(0, 0);
    return;
  }
  if (divisor_ == 0) {
    // Programming the timer afresh starts its output high.
    divisor_ = divisor;
    high_ = true;
    to_edge_ = HalfLength(true);
    Edge(0, kPeak);
    return;
  }
  // A retune keeps its place in the half cycle, so a run of quick retunes
  // sweeps instead of restarting the wave on every one.
  const double before = HalfLength(high_);
  divisor_ = divisor;
  to_edge_ *= HalfLength(high_) / before;
}

void SpeakerSynth::ApplyDue(ToneQueue& changes) {
  while (const ToneChange* c = changes.Front()) {
    if (c->At > position_) break;
    switch (c->What) {
      case ToneChange::Kind::kTone:
        steady_divisor_ = c->Divisor;
        if (!beeping_) SetOscillator(steady_divisor_);
        break;
      case ToneChange::Kind::kOff:
        steady_divisor_ = 0;
        if (!beeping_) SetOscillator(0);
        break;
      case ToneChange::Kind::kBeep:
        beeping_ = true;
        beep_end_ = position_ + c->Length;
        SetOscillator(c->Divisor);
        break;
    }
    changes.PopFront();
  }
}

void SpeakerSynth::Render(std::span<std::int16_t> out, ToneQueue& changes) {
  constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
  auto next_due = [&changes] {
    const ToneChange* c = changes.Front();
    return c != nullptr ? c->At : kNever;
  };
  std::int64_t due = next_due();
  for (std::int16_t& sample : out) {
    if (beeping_ && beep_end_ <= position_) {
      beeping_ = false;
      SetOscillator(steady_divisor_);
    }
    if (due <= position_) {
      ApplyDue(changes);
      due = next_due();
    }
    if (divisor_ != 0) {
      double offset = 0;
      while (to_edge_ < 1 - offset) {
        offset += to_edge_;
        high_ = !high_;
        Edge(offset, high_ ? kPeak : -kPeak);
        to_edge_ = HalfLength(high_);
      }
      to_edge_ -= 1 - offset;
    }
    const auto i = static_cast<std::size_t>(position_ & (kRing - 1));
    settled_ += settle_[i];
    settle_[i] = 0;
    const double x = settled_ + blend_[i];
    blend_[i] = 0;
    double y = x - last_in_ + dc_pole_ * last_out_;
    if (std::abs(y) < 1e-6) y = 0;  // keep the decay out of denormals
    last_in_ = x;
    last_out_ = y;
    sample = static_cast<std::int16_t>(std::clamp(std::lrint(y), -32768L, 32767L));
    ++position_;
  }
}

}  // namespace quorble
