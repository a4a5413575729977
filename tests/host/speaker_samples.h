#pragma once

// Reading rendered speaker sound back: where it is loud, and at what pitch.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/host/terminal/speaker_synth.h"

namespace quorble::speaker_samples {

using Samples = std::vector<std::int16_t>;

// First and one past the last sample beyond half the wave's level.
struct Span {
  std::int64_t Begin = -1, End = -1;
  std::int64_t Length() const { return End - Begin; }
};

inline Span Loud(const Samples& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  Span span;
  for (std::size_t i = from; i < s.size() && i < to; ++i) {
    if (std::abs(s[i]) > SpeakerSynth::kPeak / 2) {
      if (span.Begin < 0) span.Begin = static_cast<std::int64_t>(i);
      span.End = static_cast<std::int64_t>(i) + 1;
    }
  }
  return span;
}

// Frequency from the rising zero crossings in [from, to), placed between samples.
inline double CrossingHertz(const Samples& s, std::size_t from, std::size_t to, int rate) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = from + 1; i < to && i < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double t = static_cast<double>(i - 1) + s[i - 1] / static_cast<double>(s[i - 1] - s[i]);
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * rate / (last - first);
}

// Changes between clearly positive and clearly negative, so that the ripple
// of an edge around silence does not count.
inline int SignChanges(const Samples& s, std::size_t from, std::size_t to) {
  int changes = 0;
  int sign = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) {
    if (std::abs(s[i]) < SpeakerSynth::kPeak / 4) continue;
    const int now = s[i] < 0 ? -1 : 1;
    if (sign != 0 && now != sign) ++changes;
    sign = now;
  }
  return changes;
}

inline double TimerHertz(int hertz) {
  return static_cast<double>(kTimerClock) / TimerDivisor(hertz);
}

}  // namespace quorble::speaker_samples
