#pragma once

#include <array>
#include <string_view>

namespace quorble {

struct RankRow {
  int From, To;  // both included
  std::string_view Title;
};

// Searched from the top; the ranges cover 0 to 999 without a gap.
inline constexpr std::array<RankRow, 15> RankTable = {{
    {120, 999, "Chief of Starfleet Operations"},
    {114, 119, "Admiral"},
    {104, 113, "Commodore"},
    {95, 103, "Starship Captain"},
    {85, 94, "Starbase Commander"},
    {75, 84, "Lieutenant Commander"},
    {65, 74, "Science Officer"},
    {55, 64, "Security Chief"},
    {45, 54, "Helmsman"},
    {35, 44, "Captain of the Galileo Seven"},
    {25, 34, "Transporter Operator"},
    {17, 24, "Captain's Yeoman"},
    {8, 16, "Mess Hall Cook"},
    {1, 7, "Academy Drop Out"},
    {0, 0, "Quellix Prot\x82g\x82"},  // e acute is code 130
}};

// The title of the first row whose range holds points; empty if none does.
std::string_view RankTitleFor(int points);

}  // namespace quorble
