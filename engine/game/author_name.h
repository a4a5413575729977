#pragma once

#include <string_view>

namespace quorble {

// The author credited on the title banner, the instructions and both
// publisher pages; every credit names exactly this.
inline constexpr std::string_view kAuthorName = "Marlo Quenby";
static_assert(kAuthorName.size() == 12);

// True when text names the author.
constexpr bool NamesAuthor(std::string_view text) {
  return text.find(kAuthorName) != std::string_view::npos;
}

}  // namespace quorble
