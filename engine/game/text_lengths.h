#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quorble {

// For compile-time checks that a page's lines keep the lengths its layout needs.
template <std::size_t N>
constexpr bool LengthsAre(const std::array<std::string_view, N>& lines,
                          const std::array<std::size_t, N>& lengths) {
  for (std::size_t i = 0; i < N; ++i) {
    if (lines[i].size() != lengths[i]) return false;
  }
  return true;
}

}  // namespace quorble
