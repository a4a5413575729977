/*
 * Defines volume 2's constant profile with a single OrderedProfile call.
 */
#include "volumes/volume2/volume.h"

namespace quorble::volume2 {

const VolumeProfile Profile = OrderedProfile(2, "QUORBLEQUIZ - VOLUME 2", "II", 32);

}  // namespace quorble::volume2
