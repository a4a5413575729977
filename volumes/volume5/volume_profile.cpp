/*
 * Builds volume 5's constant profile from a single OrderedProfile call.
 */
#include "volumes/volume5/volume.h"

namespace quorble::volume5 {

const VolumeProfile Profile = OrderedProfile(5, "QUORBLEQUIZ - VOLUME 5", "V", 33);

}  // namespace quorble::volume5
