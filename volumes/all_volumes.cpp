/*
 * Gathers the profile and bank of every volume into one list, so that callers can walk them or
 * pick one by number.
 */
#include "volumes/all_volumes.h"

#include "volumes/volume1/volume.h"
#include "volumes/volume10/volume.h"
#include "volumes/volume2/volume.h"
#include "volumes/volume3/volume.h"
#include "volumes/volume4/volume.h"
#include "volumes/volume5/volume.h"
#include "volumes/volume6/volume.h"
#include "volumes/volume7/volume.h"
#include "volumes/volume8/volume.h"
#include "volumes/volume9/volume.h"

namespace quorble {

std::span<const VolumeContent> AllVolumes() {
  // Numeric order matters, because callers take volume n at index n - 1; the includes above sort
  // volume 10 second. Only addresses are stored here.
  static const VolumeContent kVolumes[] = {
      {&volume1::Profile, &volume1::Bank}, {&volume2::Profile, &volume2::Bank},
      {&volume3::Profile, &volume3::Bank}, {&volume4::Profile, &volume4::Bank},
      {&volume5::Profile, &volume5::Bank}, {&volume6::Profile, &volume6::Bank},
      {&volume7::Profile, &volume7::Bank}, {&volume8::Profile, &volume8::Bank},
      {&volume9::Profile, &volume9::Bank}, {&volume10::Profile, &volume10::Bank},
  };
  return kVolumes;
}

}  // namespace quorble
