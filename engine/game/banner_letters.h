#pragma once

#include <array>
#include <string_view>

namespace quorble {

// The title banner's big letters, each row ready to write from column 1 with
// its leading blanks, in code page 437 block characters.

// "QUORB", rows 4-10 of the banner.
const std::array<std::string_view, 7>& BannerBlock1();
// "LEQUIZ", rows 12-18.
const std::array<std::string_view, 7>& BannerBlock2();
// "VOLUME I" in half-height letters, rows 20-22 of volume 1's banner.
const std::array<std::string_view, 3>& VolumeOneLabel();

}  // namespace quorble
