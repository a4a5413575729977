/*
 * Picks a prompt's closing character from what its two lines contain and end in; an empty line
 * counts as ending in nothing.
 */
#include "engine/game/closing_mark.h"

namespace quorble {

namespace {

char LastOf(std::string_view line) { return line.empty() ? '\0' : line.back(); }

}  // namespace

char ClosingMark(std::string_view line1, std::string_view line2) {
  const char c1 = LastOf(line1);
  const char c2 = LastOf(line2);
  char mark;
  if (line1.find('_') != std::string_view::npos || line2.find('_') != std::string_view::npos) {
    mark = '.';
  } else if (c1 == '.' || c2 == '.') {
    mark = ' ';
  } else {
    mark = '?';
  }
  // Comes last so that the star overrides the other rules: "The _ ship*" gets a blank, not a full
  // stop.
  if (c1 == '*' || c2 == '*') mark = ' ';
  return mark;
}

}  // namespace quorble
