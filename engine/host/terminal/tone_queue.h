#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace quorble {

// One change to the speaker, taking effect at sample `At` of the sound's timeline.
struct ToneChange {
  enum class Kind : std::uint8_t {
    kTone,  // start or retune the steady tone
    kOff,   // stop it
    kBeep,  // a beep of `Length` samples over whatever the steady tone does
  };
  std::int64_t At = 0;
  Kind What = Kind::kOff;
  std::int32_t Divisor = 0;  // timer divisor, kTone and kBeep
  std::int32_t Length = 0;   // samples, kBeep
};

// Hands tone changes from the engine's thread to the audio callback without a
// lock: one producer pushes, one consumer looks at the front and pops.
class ToneQueue {
 public:
  // Holds up to `capacity` changes, rounded up to a power of two.
  explicit ToneQueue(std::size_t capacity);
  ToneQueue(const ToneQueue&) = delete;
  ToneQueue& operator=(const ToneQueue&) = delete;

  // Producer: false when full (the change is not queued).
  bool Push(const ToneChange& change);

  // Consumer: the oldest change, or nullptr when empty; valid until PopFront.
  const ToneChange* Front() const;
  void PopFront();

  std::size_t Capacity() const { return mask_ + 1; }

 private:
  std::unique_ptr<ToneChange[]> slots_;
  std::size_t mask_;
  // Apart, so the two threads do not fight over one cache line.
  alignas(64) std::atomic<std::size_t> head_{0};  // next to pop, written by the consumer
  alignas(64) std::atomic<std::size_t> tail_{0};  // next to push, written by the producer
};

}  // namespace quorble
