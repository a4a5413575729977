/*
 * Builds volume 6's constant profile by handing its particulars to OrderedProfile.
 */
#include "volumes/volume6/volume.h"

namespace quorble::volume6 {

const VolumeProfile Profile = OrderedProfile(6, "QUORBLEQUIZ - VOLUME 6", "VI", 32);

}  // namespace quorble::volume6
