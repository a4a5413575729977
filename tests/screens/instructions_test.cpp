/*
 * Checks the instructions page cell by cell in both editions, in colour and monochrome, and how a
 * key ends it. ExpectedRows builds the body text for an edition, and the parameterized test
 * compares it, the title plate and the prompt with the screen on which the run stops for lack of
 * keys. Each run has to pass the title banner first, so its script starts with a key for the
 * banner. A last test sends a second key and follows it through the discard and the clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/scan_codes.h"
#include "engine/game/title_texts.h"
#include "tests/screens/screen_rig.h"
#include "volumes/volume1/volume.h"
#include "volumes/volume10/volume.h"
#include "volumes/volume4/volume.h"

namespace quorble::testing {
namespace {

// Rows 7-24 as the player reads them; the rows left to us come from the texts.
std::vector<std::string_view> ExpectedRows(bool shareware) {
  // These 11 rows are common to both editions and fill screen rows 7 to 17; the seven added below
  // reach row 24. An empty string holds the place of a blank row, so leaving one out would shift
  // all later rows up.
  std::vector<std::string_view> rows = {
      "Welcome to Quorblequiz!  This is your chance to test your knowledge in the world",
      kInstructionsRow8,
      "",
      "There's 100 questions to test your knowledge, each with four possible answers to",
      "choose from. Questions come from every category, including the legendary crew of",
      "the Enterprise, aliens and enemies, episode names, technical data and dialogue.",
      kInstructionsRow13,
      "animated series, movies and books are not included in Quorblequiz.",
      "",
      kInstructionsRow16,
      "for unique and interesting questions, without getting too technical, or asking",
  };
  // The editions differ in wording, in the starting credits and in where the last lines break, so
  // whole rows are listed for each.
  if (shareware) {
    rows.insert(rows.end(),
                {"obscure questions that not even the show's creator would miss.  Plus, when you",
                 "answer a question correct, you'll be rewarded with a \"Bonus Fact\" that expands",
                 kInstructionsRow20, "",
                 "Quorblequiz is played like a game.  You start with 20 credits and earn an extra",
                 "credit for every 10 questions you get right.  The game ends when you lose all",
                 "of your credits.  Good luck..."});
  } else {
    rows.insert(rows.end(),
                {"obscure questions that not even the show's creator would know.  Plus, when you",
                 "answer a question correct, you'll be rewarded with an extra comment that expands",
                 kInstructionsRow20, "",
                 "Quorblequiz is played like a game.  You start with ten credits and earn an",
                 "extra credit for every 10 questions you get right.  The game ends when you lose",
                 "all of your credits.  Good luck..."});
  }
  return rows;
}

TEST(InstructionsTexts, RowsLeftToUsKeepTheirLengthsAndName) {
  // Row 8 fills the screen's full width of 80 columns; one more character would not fit on its
  // row.
  EXPECT_EQ(kInstructionsRow8.size(), 80u);
  EXPECT_EQ(kInstructionsRow13.size(), 79u);
  EXPECT_EQ(kInstructionsRow16.size(), 77u);
  EXPECT_EQ(kInstructionsRow20.size(), 70u);
  // The page test takes these rows from the same constants as its expected text, so it can't
  // notice a wrong wording; the lengths and key words are pinned here instead.
  for (std::string_view row :
       {kInstructionsRow8, kInstructionsRow13, kInstructionsRow16, kInstructionsRow20}) {
    EXPECT_NE(row.find("starship"), std::string_view::npos) << row;
  }
  EXPECT_NE(kInstructionsRow20.find("Quorblequiz"), std::string_view::npos);
  EXPECT_NE(kInstructionsRow20.find("encyclopedia"), std::string_view::npos);
}

// Name becomes the end of the test's name, so it has to be unique in the list and made of letters,
// digits or underscores. Profile is only pointed to and must outlive the tests.
struct PageCase {
  const char* Name;
  const VolumeProfile* Profile;
  bool Color;
};

class InstructionsPage : public ::testing::TestWithParam<PageCase> {};

// The page as it waits for its key, reached through the banner's first cycle.
TEST_P(InstructionsPage, CellByCell) {
  const PageCase& c = GetParam();
  ScreenRig rig(*c.Profile, c.Color);
  // Half the pause puts the key inside the banner's first cycle whatever the volume's own pause
  // is.
  rig.Host().TypeAt(c.Profile->BannerCyclePause / 2, "x");
  ASSERT_EQ(rig.Run([](Quiz& q) {
                 q.NewGame();
                 q.ShowTitleAndInstructions();
               })
                .How,
            Outcome::Stopped);
  const TextScreen& s = rig.Screen();
  const int bg = c.Color ? 1 : 0;
  const std::string title(c.Profile->VolumeTitle);
  // The plate is the title with a blank on either side, starting at column 28: 22 characters in
  // volume 1 make 24 cells, columns 28 to 51.
  const int plateEnd = 28 + static_cast<int>(title.size()) + 1;  // 51, or 52 in volume 10
  EXPECT_TRUE(
      LineAt(s, 26, 1, "Ombrix Software Production's", c.Color ? Attr(15, 1) : Attr(7, 0), 80, bg));
  EXPECT_TRUE(BlanksOn(s, 1, 25, 1, bg));
  // The bars above and below the plate use its background colour, 4 or 7, as their foreground, so
  // all three rows show one colour.
  EXPECT_TRUE(
      TextAt(s, 28, 2, std::string(title.size() + 2, '\xDC'), c.Color ? Attr(4, 1) : Attr(7, 0)));
  EXPECT_TRUE(TextAt(s, 28, 3, " " + title + " ", c.Color ? Attr(14, 4) : Attr(0, 7)));
  EXPECT_TRUE(
      TextAt(s, 28, 4, std::string(title.size() + 2, '\xDF'), c.Color ? Attr(4, 1) : Attr(7, 0)));
  for (int y = 2; y <= 4; ++y) {
    EXPECT_TRUE(BlanksOn(s, 1, 27, y, bg));
    EXPECT_TRUE(BlanksOn(s, plateEnd + 1, 80, y, bg));
  }
  EXPECT_TRUE(
      LineAt(s, 27, 5, kInstructionsAuthorLine, c.Color ? Attr(15, 1) : Attr(9, 0), 80, bg));
  EXPECT_TRUE(BlanksOn(s, 1, 26, 5, bg));
  EXPECT_TRUE(BlanksOn(s, 1, 80, 6, bg));
  const auto rows = ExpectedRows(c.Profile->Edition == Edition::SharewareEdition);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row 0 of the list belongs on screen row 7, row 17 on screen row 24.
    const int y = 7 + static_cast<int>(i);
    EXPECT_TRUE(LineAt(s, 1, y, rows[i], c.Color ? Attr(11, 1) : Attr(7, 0), 80, bg)) << y;
  }
  EXPECT_TRUE(LineAt(s, 32, 25, "< Press any key. >", c.Color ? Attr(0, 1) : Attr(7, 0), 80, bg));
  EXPECT_TRUE(BlanksOn(s, 1, 31, 25, bg));
  EXPECT_EQ(s.Border(), c.Color ? 1 : 0);
  EXPECT_EQ(CursorLines(s), kHiddenLines);
}

// Volumes 1 and 10 differ in title length, which moves the plate's right edge.
INSTANTIATE_TEST_SUITE_P(Volumes, InstructionsPage,
                         ::testing::Values(PageCase{"Volume1Colour", &volume1::Profile, true},
                                           PageCase{"Volume1Mono", &volume1::Profile, false},
                                           PageCase{"Volume4Colour", &volume4::Profile, true},
                                           PageCase{"Volume10Mono", &volume10::Profile, false},
                                           PageCase{"Volume10Colour", &volume10::Profile, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A plain TEST that runs once; the parameterized cases run under the separate suite name
// Volumes/InstructionsPage.
TEST(InstructionsPage, AnyKeyEndsItAndIsDiscardedWhole) {
  ScreenRig rig(volume4::Profile);
  rig.Host().TypeAt(45, "x");
  // An extended key arrives as two reads, 27 and then its scan code, so it shows whether the
  // discard takes both.
  rig.Host().KeyAt(500, KeyEvent::Scan(scan::kPgDn));
  const std::uint32_t seedBefore = rig.Con().Generator().Seed();
  ASSERT_EQ(rig.Run([](Quiz& q) {
                 q.NewGame();
                 q.ShowTitleAndInstructions();
               })
                .How,
            Outcome::Returned);  // the ordered edition has no answer method
  // LastKey holds the second read, the scan code, and nothing may be left in the queue for the
  // next screen.
  EXPECT_EQ(rig.State().LastKey, scan::kPgDn);
  EXPECT_FALSE(rig.Con().Keys().KeyWaiting());
  EXPECT_NE(rig.Con().Generator().Seed(), seedBefore);
  // Both acknowledgements clicked: banner, then instructions.
  int clicks = 0;
  // A click makes more than one tone change, so only those to 350 Hz are counted, one per click.
  for (const auto& t : rig.Host().Tones()) clicks += t.Hertz == 350;
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace quorble::testing
