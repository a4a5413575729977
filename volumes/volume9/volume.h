/*
 * Declares one volume's profile and bank as extern constants, so includers share single
 * definitions.
 */
#pragma once

#include "engine/game/bank_table.h"
#include "engine/game/volume_profile.h"

namespace quorble::volume9 {

extern const VolumeProfile Profile;
extern const BankTable Bank;

}  // namespace quorble::volume9
