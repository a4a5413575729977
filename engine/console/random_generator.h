#pragma once

#include <cstdint>

#include "engine/console/time_of_day.h"

namespace quorble {

// The 32-bit linear congruential generator of the original runtime.
class RandomGenerator {
 public:
  // Low half hour*256 + minute, high half second*256 + hundredths.
  void SeedFrom(const TimeOfDay& t) {
    seed_ = static_cast<std::uint32_t>(t.Hour * 256 + t.Minute) |
            (static_cast<std::uint32_t>(t.Second * 256 + t.Hundredths) << 16);
  }
  // A number in 0..range-1; range 0 gives 0 (the seed still advances).
  std::uint16_t Next(std::uint16_t range) {
    seed_ = seed_ * 134775813u + 1u;
    return range == 0 ? 0 : static_cast<std::uint16_t>((seed_ >> 16) % range);
  }
  std::uint32_t Seed() const { return seed_; }
  void SetSeed(std::uint32_t seed) { seed_ = seed; }

 private:
  std::uint32_t seed_ = 0;
};

}  // namespace quorble
