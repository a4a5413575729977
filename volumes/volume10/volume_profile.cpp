/*
 * Defines volume 10's Profile by passing fixed values to OrderedProfile.
 */
#include "volumes/volume10/volume.h"

namespace quorble::volume10 {

const VolumeProfile Profile = OrderedProfile(10, "QUORBLEQUIZ - VOLUME 10", "X", 33);

}  // namespace quorble::volume10
