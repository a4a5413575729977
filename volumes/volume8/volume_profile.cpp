/*
 * Builds volume 8's profile once from its number, title and numeral.
 */
#include "volumes/volume8/volume.h"

namespace quorble::volume8 {

const VolumeProfile Profile = OrderedProfile(8, "QUORBLEQUIZ - VOLUME 8", "VIII", 31);

}  // namespace quorble::volume8
