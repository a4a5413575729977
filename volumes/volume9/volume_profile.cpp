/*
 * Builds the volume's profile; without the header's extern declaration, this const would have
 * internal linkage and not link elsewhere.
 */
#include "volumes/volume9/volume.h"

namespace quorble::volume9 {

const VolumeProfile Profile = OrderedProfile(9, "QUORBLEQUIZ - VOLUME 9", "IX", 32);

}  // namespace quorble::volume9
