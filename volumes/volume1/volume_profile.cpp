/*
 * Builds volume 1's constant profile from its number, title and Roman numeral.
 */
#include "volumes/volume1/volume.h"

namespace quorble::volume1 {

const VolumeProfile Profile = SharewareProfile(1, "QUORBLEQUIZ - VOLUME I", "I");

}  // namespace quorble::volume1
