// The speaker's synthesiser as a pure unit: changes in, samples out.
#include "engine/host/terminal/speaker_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

#include "engine/host/terminal/tone_queue.h"
#include "tests/host/speaker_samples.h"

namespace quorble {
namespace {

constexpr int kRate = 48000;

using speaker_samples::CrossingHertz;
using speaker_samples::Loud;
using speaker_samples::Samples;
using speaker_samples::SignChanges;
using speaker_samples::TimerHertz;

ToneChange ToneAt(std::int64_t at, int hertz) {
  return {.At = at, .What = ToneChange::Kind::kTone, .Divisor = TimerDivisor(hertz)};
}
ToneChange OffAt(std::int64_t at) { return {.At = at, .What = ToneChange::Kind::kOff}; }
ToneChange BeepAt(std::int64_t at, int hertz, int length) {
  return {
      .At = at, .What = ToneChange::Kind::kBeep, .Divisor = TimerDivisor(hertz), .Length = length};
}

// Renders `count` samples of the changes, handed over in blocks of `block`.
Samples Play(const std::vector<ToneChange>& changes, std::int64_t count, std::int64_t block = 512) {
  ToneQueue queue(changes.size() + 1);
  for (const ToneChange& c : changes) EXPECT_TRUE(queue.Push(c));
  SpeakerSynth synth(kRate);
  Samples out(static_cast<std::size_t>(count));
  for (std::int64_t at = 0; at < count; at += block) {
    const std::int64_t n = std::min(block, count - at);
    synth.Render(std::span(out).subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(n)),
                 queue);
  }
  return out;
}

// Power at `hertz` over [from, from + n), Hann-windowed, relative to nothing:
// only ratios between two calls mean anything.
double PowerAt(const Samples& s, std::size_t from, std::size_t n, double hertz) {
  const double w = 2 * std::numbers::pi * hertz / kRate;
  double re = 0, im = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1));
    const double x = hann * s[from + i];
    re += x * std::cos(w * i);
    im -= x * std::sin(w * i);
  }
  return re * re + im * im;
}

double Fold(double hertz) {
  double f = std::fmod(hertz, kRate);
  return f > kRate / 2.0 ? kRate - f : f;
}

TEST(SpeakerSynthTest, SteadyToneHasTheTimersFrequency) {
  for (int hertz : {19, 41, 350, 400, 1000, 1125, 4000}) {
    SCOPED_TRACE(hertz);
    const Samples s = Play({ToneAt(0, hertz)}, 2 * kRate);
    EXPECT_NEAR(CrossingHertz(s, kRate / 2, 2 * kRate, kRate), TimerHertz(hertz),
                TimerHertz(hertz) * 1e-4);
  }
}

TEST(SpeakerSynthTest, ToneLastsFromItsStartToItsStopInSamples) {
  struct Case {
    int Hertz;
    std::int64_t Length;
  };
  // The click, a 1 ms step of a run, one that stays on its first half cycle,
  // the banner's prompt tone.
  for (const Case c : {Case{350, 1920}, Case{1000, 48}, Case{41, 240}, Case{400, 4752}}) {
    SCOPED_TRACE(c.Hertz);
    const std::int64_t start = 1000;
    const auto loud = Loud(Play({ToneAt(start, c.Hertz), OffAt(start + c.Length)}, 12000));
    EXPECT_NEAR(loud.Length(), c.Length, 2);
    EXPECT_NEAR(loud.Begin, start + SpeakerSynth::kHalfWidth, 2);
  }
}

TEST(SpeakerSynthTest, OutputDoesNotDependOnTheBlockSize) {
  const std::vector<ToneChange> changes = {ToneAt(100, 350), ToneAt(700, 1125),
                                           BeepAt(900, 896, 300), ToneAt(1000, 41), OffAt(2500)};
  const Samples whole = Play(changes, 6000, 6000);
  for (std::int64_t block : {1, 7, 333, 512}) {
    SCOPED_TRACE(block);
    EXPECT_EQ(Play(changes, 6000, block), whole);
  }
}

TEST(SpeakerSynthTest, ChangeArrivingLateTakesEffectAtOnce) {
  ToneQueue queue(4);
  SpeakerSynth synth(kRate);
  Samples out(2000);
  synth.Render(std::span(out).first(1000), queue);
  ASSERT_TRUE(queue.Push(ToneAt(500, 1000)));  // already played past
  synth.Render(std::span(out).subspan(1000), queue);
  EXPECT_EQ(Loud(out).Begin, 1000 + SpeakerSynth::kHalfWidth);
  EXPECT_EQ(synth.Position(), 2000);
  EXPECT_EQ(queue.Front(), nullptr);
}

TEST(SpeakerSynthTest, NoDcDrift) {
  // A long steady tone keeps its mean at zero, an odd divisor too (its high
  // half is a tick longer), and after long runs of retunes and a stop the
  // output comes back to silence exactly.
  for (int hertz : {350, 400, 1000}) {
    SCOPED_TRACE(hertz);
    const Samples s = Play({ToneAt(0, hertz)}, 3 * kRate);
    // Whole cycles only, from one rising crossing to another.
    std::size_t first = 0, last = 0;
    for (std::size_t i = 2 * kRate; i < s.size(); ++i) {
      if (s[i - 1] < 0 && s[i] >= 0) {
        if (first == 0) first = i;
        last = i;
      }
    }
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += s[i];
    EXPECT_LT(std::abs(sum / static_cast<double>(last - first)), 0.5);
  }
  std::vector<ToneChange> sweeps;
  std::int64_t at = 0;
  for (int run = 0; run < 40; ++run) {
    for (int n = 500; n >= 10; --n, at += 5) sweeps.push_back(ToneAt(at, 2 * n));
  }
  sweeps.push_back(OffAt(at));
  const Samples s = Play(sweeps, at + kRate);
  for (std::size_t i = static_cast<std::size_t>(at + kRate / 2); i < s.size(); ++i) {
    ASSERT_EQ(s[i], 0) << "at " << i;
  }
}

TEST(SpeakerSynthTest, HighTonesDoNotFoldBackBelowNyquist) {
  // A naive square wave folds its harmonics above half the sample rate back
  // into the audible band at about -20 dB; they must stay far below that.
  for (int hertz : {4000, 10000}) {
    SCOPED_TRACE(hertz);
    const double f0 = TimerHertz(hertz);
    const Samples s = Play({ToneAt(0, hertz)}, kRate + kRate / 4);
    const std::size_t from = kRate / 4;
    const double fundamental = PowerAt(s, from, kRate, f0);
    int checked = 0;
    for (int n = 3; n * f0 < 16 * kRate; n += 2) {
      if (n * f0 < 0.6 * kRate) continue;  // leave the filter's transition band alone
      const double alias = Fold(n * f0);
      bool near_harmonic = false;
      for (int k = 1; k * f0 < kRate / 2.0; k += 2) near_harmonic |= std::abs(alias - k * f0) < 20;
      if (near_harmonic) continue;
      const double db = 10 * std::log10(PowerAt(s, from, kRate, alias) / fundamental);
      EXPECT_LT(db, -70) << "harmonic " << n << " folded to " << alias << " Hz";
      ++checked;
    }
    EXPECT_GT(checked, 5);
  }
}

TEST(SpeakerSynthTest, RunOfRetunesSweepsForItsWholeLength) {
  // The refusal sweep stamped a few samples apart: one falling buzz as long as
  // the stamps, its wave running on through every retune.
  constexpr std::int64_t kStart = 1000, kStep = 5;
  std::vector<ToneChange> run;
  double half_cycles = 0;
  std::int64_t at = kStart;
  for (int n = 500; n >= 10; --n, at += kStep) {
    run.push_back(ToneAt(at, 2 * n));
    half_cycles += 2 * TimerHertz(2 * n) * kStep / kRate;
  }
  run.push_back(OffAt(at));
  const Samples s = Play(run, at + kRate / 2);
  const auto loud = Loud(s);
  EXPECT_NEAR(loud.Begin, kStart + SpeakerSynth::kHalfWidth, 2);
  EXPECT_NEAR(loud.End, at + SpeakerSynth::kHalfWidth, 30);
  EXPECT_NEAR(SignChanges(s, static_cast<std::size_t>(kStart),
                          static_cast<std::size_t>(at + SpeakerSynth::kHalfWidth)),
              half_cycles, 2);
  // Falling: the first tenth holds far more sign changes than the last.
  const std::int64_t tenth = (at - kStart) / 10;
  EXPECT_GT(SignChanges(s, kStart, kStart + tenth), 4 * SignChanges(s, at - tenth, at));
}

TEST(SpeakerSynthTest, BeepLiesOverTheSteadyTone) {
  struct Case {
    const char* Name;
    std::vector<ToneChange> Changes;
    double HertzAfter;  // 0: silent
  };
  constexpr int kBeep = 9600;
  const Case cases[] = {
      {"over silence", {BeepAt(1000, 896, kBeep)}, 0},
      {"over a tone", {ToneAt(0, 350), BeepAt(1000, 896, kBeep)}, TimerHertz(350)},
      {"tone changed during it",
       {ToneAt(0, 350), BeepAt(1000, 896, kBeep), ToneAt(2000, 1000)},
       TimerHertz(1000)},
      {"tone stopped during it", {ToneAt(0, 350), BeepAt(1000, 896, kBeep), OffAt(2000)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Samples s = Play(c.Changes, 1000 + kBeep + kRate);
    EXPECT_NEAR(CrossingHertz(s, 1100, 1000 + kBeep, kRate), TimerHertz(896), 1);
    const auto after = static_cast<std::size_t>(1000 + kBeep + 200);
    if (c.HertzAfter == 0) {
      EXPECT_NEAR(Loud(s).End, 1000 + kBeep + SpeakerSynth::kHalfWidth, 2);
    } else {
      EXPECT_NEAR(CrossingHertz(s, after, s.size(), kRate), c.HertzAfter, 0.5);
    }
  }
}

}  // namespace
}  // namespace quorble
