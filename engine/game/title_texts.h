#pragma once

#include <array>
#include <string_view>

#include "engine/game/author_name.h"
#include "engine/game/text_lengths.h"

namespace quorble {

// The texts of the title banner and the instructions page that are not the
// big letters. Each keeps its exact length: the rows depend on it.

inline constexpr std::string_view kPublisherLine = "Ombrix Software Production's";
inline constexpr std::string_view kPressAnyKey = "< Press any key. >";

// The banner's credit line on row 24 is this, the version digit and a blank.
inline constexpr std::string_view kBannerCreditStart = " Designed by: Marlo Quenby - Version ";
static_assert(kBannerCreditStart.size() + 2 == 39 && NamesAuthor(kBannerCreditStart));

// Row 5 of the instructions page, under the title plate.
inline constexpr std::string_view kInstructionsAuthorLine = "Researched by Marlo Quenby";
static_assert(kInstructionsAuthorLine.size() == 26 && NamesAuthor(kInstructionsAuthorLine));

// Rows 7-24 of the instructions page, one text per row, empty for a blank
// row. A line as wide as the screen gets no line end and wraps by itself.
using InstructionRows = std::array<std::string_view, 18>;

inline constexpr std::string_view kInstructionsRow7 =
    "Welcome to Quorblequiz!  This is your chance to test your knowledge in the world";
inline constexpr std::string_view kInstructionsRow8 =
    "of the 1960s starship series, hailed by Tele-Viewer Weekly as \"television gold.\"";
inline constexpr std::string_view kInstructionsRow10 =
    "There's 100 questions to test your knowledge, each with four possible answers to";
inline constexpr std::string_view kInstructionsRow11 =
    "choose from. Questions come from every category, including the legendary crew of";
inline constexpr std::string_view kInstructionsRow12 =
    "the Enterprise, aliens and enemies, episode names, technical data and dialogue.";
inline constexpr std::string_view kInstructionsRow13 =
    "Every question comes from the 1960s starship television series only.  The later";
inline constexpr std::string_view kInstructionsRow14 =
    "animated series, movies and books are not included in Quorblequiz.";
inline constexpr std::string_view kInstructionsRow16 =
    "Play and discover just how much the 1960s starship series holds.  We searched";
inline constexpr std::string_view kInstructionsRow17 =
    "for unique and interesting questions, without getting too technical, or asking";
inline constexpr std::string_view kInstructionsRow20 =
    "your knowledge; Quorblequiz is an encyclopedia of the starship series!";

inline constexpr InstructionRows kSharewareInstructions = {
    kInstructionsRow7,
    kInstructionsRow8,
    "",
    kInstructionsRow10,
    kInstructionsRow11,
    kInstructionsRow12,
    kInstructionsRow13,
    kInstructionsRow14,
    "",
    kInstructionsRow16,
    kInstructionsRow17,
    "obscure questions that not even the show's creator would miss.  Plus, when you",
    "answer a question correct, you'll be rewarded with a \"Bonus Fact\" that expands",
    kInstructionsRow20,
    "",
    "Quorblequiz is played like a game.  You start with 20 credits and earn an extra",
    "credit for every 10 questions you get right.  The game ends when you lose all",
    "of your credits.  Good luck...",
};

inline constexpr InstructionRows kOrderedInstructions = {
    kInstructionsRow7,
    kInstructionsRow8,
    "",
    kInstructionsRow10,
    kInstructionsRow11,
    kInstructionsRow12,
    kInstructionsRow13,
    kInstructionsRow14,
    "",
    kInstructionsRow16,
    kInstructionsRow17,
    "obscure questions that not even the show's creator would know.  Plus, when you",
    "answer a question correct, you'll be rewarded with an extra comment that expands",
    kInstructionsRow20,
    "",
    "Quorblequiz is played like a game.  You start with ten credits and earn an",
    "extra credit for every 10 questions you get right.  The game ends when you lose",
    "all of your credits.  Good luck...",
};

static_assert(LengthsAre(kSharewareInstructions,
                         {80, 80, 0, 80, 80, 79, 79, 66, 0, 77, 78, 78, 78, 70, 0, 79, 77, 30}));
static_assert(LengthsAre(kOrderedInstructions,
                         {80, 80, 0, 80, 80, 79, 79, 66, 0, 77, 78, 78, 80, 70, 0, 74, 79, 34}));

}  // namespace quorble
