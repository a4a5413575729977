/*
 * Defines volume 4's constant profile by passing its number, title, numeral and 32 to
 * OrderedProfile.
 */
#include "volumes/volume4/volume.h"

namespace quorble::volume4 {

const VolumeProfile Profile = OrderedProfile(4, "QUORBLEQUIZ - VOLUME 4", "IV", 32);

}  // namespace quorble::volume4
