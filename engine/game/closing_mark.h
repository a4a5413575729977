#pragma once

#include <string_view>

namespace quorble {

// The character written after a prompt's last line, worked out from the two
// stored lines: "." for a fill-in-the-blank statement ("_" in either line), a
// blank when a line already ends in "." or in the "*" that asks for no mark,
// "?" otherwise.
char ClosingMark(std::string_view line1, std::string_view line2);

}  // namespace quorble
