#pragma once

#include <cstdint>
#include <string_view>

#include "engine/game/edition.h"

namespace quorble {

// What differs between the ten programs apart from the bank. One constant
// record per program.
struct VolumeProfile {
  std::int16_t VolumeNumber;
  std::string_view VolumeTitle;   // 22 characters, 23 in volume 10
  std::string_view RomanNumeral;  // at most 4 characters
  quorble::Edition Edition;
  std::int16_t StartingCredits;
  std::int16_t OrderingPagePause;  // ms
  std::int16_t BannerCyclePause;   // ms
  std::int16_t VersionNumber;
  std::int16_t BannerLineIndent;  // ordered edition only
};

// The values that follow from the edition.
constexpr VolumeProfile SharewareProfile(std::int16_t number, std::string_view title,
                                         std::string_view roman) {
  return {number, title, roman, Edition::SharewareEdition, 20, 1500, 800, 3, 0};
}

constexpr VolumeProfile OrderedProfile(std::int16_t number, std::string_view title,
                                       std::string_view roman, std::int16_t indent) {
  return {number, title, roman, Edition::OrderedEdition, 10, 4500, 90, 2, indent};
}

}  // namespace quorble
