/*
 * Defines volume 3's constant profile with a single OrderedProfile call.
 */
#include "volumes/volume3/volume.h"

namespace quorble::volume3 {

const VolumeProfile Profile = OrderedProfile(3, "QUORBLEQUIZ - VOLUME 3", "III", 31);

}  // namespace quorble::volume3
