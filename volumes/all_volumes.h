#pragma once

#include <span>

#include "engine/game/bank_table.h"
#include "engine/game/volume_profile.h"

namespace quorble {

struct VolumeContent {
  const VolumeProfile* Profile;
  const BankTable* Bank;
};

// Every volume's content, volume 1 first; for tests and tools that look at all ten.
std::span<const VolumeContent> AllVolumes();

}  // namespace quorble
