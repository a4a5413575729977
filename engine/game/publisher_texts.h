#pragma once

#include <array>
#include <string_view>

#include "engine/game/author_name.h"
#include "engine/game/text_lengths.h"

namespace quorble {

// The publisher's own words: the ordered volumes' distribution notice, the
// ordering page and the two editions' lists of other titles. Each text keeps
// its exact length, since the pages' line ends and wraps depend on it.

// Rows 23-25 of an ordered volume's start-up screen; it always names volume I,
// the only volume that may be passed on.
inline constexpr std::array<std::string_view, 3> kDistributionNotice = {
    "    This is a registered volume of QUORBLEQUIZ, sold only by Ombrix Software.",
    "        Please do not post it on bulletin boards or give away any copies.",
    "             Only QUORBLEQUIZ - VOLUME I may be copied and given out.",
};
static_assert(kDistributionNotice[0].size() == 77 && kDistributionNotice[1].size() == 73 &&
              kDistributionNotice[2].size() == 69);
static_assert(kDistributionNotice[2].find("VOLUME I ") != std::string_view::npos);

// The ordering page, in the 78-column window inside its frame. A 78-character
// line fills the window's width and wraps by itself; the others get a line end.
inline constexpr std::string_view kOrderingCredit = "Programmed by Marlo Quenby";
inline constexpr std::string_view kAppealRest =
    " playing this volume of Quorblequiz, please support shareware and";
inline constexpr std::string_view kAppealSecondLine =
    "register your copy.  Your support lets us keep on writing new volumes for you!";
inline constexpr std::string_view kOrderNotice =
    " ORDER THE OTHER NINE VOLUMES OF QUORBLEQUIZ DIRECT BY MAIL NOW ";
inline constexpr std::array<std::string_view, 5> kVolumesParagraph = {
    "There are ten volumes of Quorblequiz in all, and each one holds 100 questions",
    "that you won't find in any other volume.  Each volume covers the whole series:",
    "the crew, the aliens, the ships, the episodes, and the words that made it all",
    "famous.  Collect all ten to test yourself with 1000 questions on the starship ",
    "series that you thought you knew well.",
};
inline constexpr std::array<std::string_view, 3> kHowToOrderParagraph = {
    "To order, send a check or money order for $9.95 for each volume you want, and",
    "add $2.00 for postage and handling.  Please name each volume that you want and",
    "print your name and address clearly.  Your disks are mailed within a week.",
};
inline constexpr std::string_view kSpecialOffer =
    "Order all ten volumes at once for only $59.95 postpaid!";
inline constexpr std::string_view kAddressLine1 = "P.O. Box 31877";
inline constexpr std::string_view kAddressLine2 = "Fenmoor, OR  97999";
inline constexpr std::string_view kTelephoneNumber = "(555) 555-0147";

static_assert(kOrderingCredit.size() == 26 && NamesAuthor(kOrderingCredit));
static_assert(kAppealRest.size() == 65 && kAppealSecondLine.size() == 78);
static_assert(kOrderNotice.size() == 64 && kOrderNotice.front() == ' ' &&
              kOrderNotice.back() == ' ');
static_assert(kVolumesParagraph[0].size() == 77 && kVolumesParagraph[1].size() == 78 &&
              kVolumesParagraph[2].size() == 77 && kVolumesParagraph[3].size() == 78 &&
              kVolumesParagraph[4].size() == 38);
static_assert(kHowToOrderParagraph[0].size() == 77 && kHowToOrderParagraph[1].size() == 78 &&
              kHowToOrderParagraph[2].size() == 74);
static_assert(kSpecialOffer.size() == 55);
static_assert(kAddressLine1.size() == 14 && kAddressLine2.size() == 18 &&
              kTelephoneNumber.size() == 14);

// The other-titles page, from row 4 on the 80-column screen: one entry per
// line, an empty text for a blank row. Every line gets a line end except one
// that fills the row and the last, so the page never scrolls.
inline constexpr std::array<std::string_view, 19> kSharewareOtherTitles = {
    "Other fine programs by Marlo Quenby are:",
    "Ask for any of Marlo Quenby's titles when ordering",
    "",
    "* STARLANE TRADER - Buy low and sell high as you pilot a cargo ship from",
    "     one star system to the next.  Dodge pirates, pay your dock fees, and",
    "     build a fleet of your own.  Color graphics and sound. Shareware $15.",
    "",
    "* WORD WARP - A fast-paced word game for 1 or 2 players.  Find the hidden",
    "     words in a grid of letters before the clock runs down; five levels,",
    "     and over 3000 words.  Great fun for the whole family. Shareware $10.",
    "",
    "* KITCHEN KEEPER - Store, find and print all your favorite recipes, scale",
    "     them for any number of guests, and plan a week of dinners.",
    "",
    "* QUORBLEQUIZ VOLUMES 2 TO 10 - Nine further volumes of questions on the",
    "     1960s starship series, with 100 brand new questions apiece.",
    "",
    "Have a nice day,",
    kAuthorName,
};
inline constexpr std::array<std::string_view, 20> kOrderedOtherTitles = {
    "More programs by Marlo Quenby from Ombrix Software",
    "",
    "* STARLANE TRADER - Buy low and sell high as you pilot a cargo ship among stars.",
    "     Dodge the pirates and build a fleet of your own.  Only $15.",
    "",
    "* WORD WARP - A fast word game: find the hidden words before time is out.",
    "     Five skill levels, 3000 words.  Only $10.",
    "",
    "* KITCHEN KEEPER - Store, search and print your favorite recipes, and scale",
    "     them for any number of guests, or plan a week of meals.  $15.",
    "",
    "* CHECKBOOK PAL - Balance your checkbook, track your bills and budget",
    "     for the entire year, with reports you can print.  Only $20.",
    "",
    "* GALAXY ATLAS - A map of the night sky for every night of the year.  $10.",
    "",
    "* QUORBLEQUIZ - VOLUME I - The shareware volume where it all started.  Free!",
    "",
    "Have a nice day,",
    kAuthorName,
};

static_assert(LengthsAre(kSharewareOtherTitles,
                         {40, 50, 0, 72, 73, 73, 0, 73, 72, 73, 0, 73, 63, 0, 72, 64, 0, 16, 12}));
static_assert(LengthsAre(kOrderedOtherTitles, {50, 0,  80, 64, 0,  73, 46, 0, 75, 66,
                                               0,  69, 64, 0,  74, 0,  76, 0, 16, 12}));
static_assert(NamesAuthor(kSharewareOtherTitles[0]) && NamesAuthor(kSharewareOtherTitles[1]) &&
              NamesAuthor(kOrderedOtherTitles[0]));

}  // namespace quorble
