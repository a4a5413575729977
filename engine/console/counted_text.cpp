/*
 * Converts an integer to decimal digits in a local buffer, then copies them into the returned
 * text.
 */
#include "engine/console/counted_text.h"

#include <charconv>

namespace quorble {

CountedText<12> NumberText(long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace quorble
