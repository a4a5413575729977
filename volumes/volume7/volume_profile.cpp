/*
 * Builds volume 7's constant profile by handing its particulars to OrderedProfile.
 */
#include "volumes/volume7/volume.h"

namespace quorble::volume7 {

const VolumeProfile Profile = OrderedProfile(7, "QUORBLEQUIZ - VOLUME 7", "VII", 31);

}  // namespace quorble::volume7
