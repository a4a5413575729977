/*
 * Compares the finished question screen with a picture of it built independently, in colour and in
 * monochrome. ExpectedScreen fills an 80 by 25 array in layers, later ones overwriting earlier
 * ones, and Matches compares character and attribute of each cell with the engine's screen. The
 * remaining tests cover the title's length and the counters on the status bar.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

// The finished question screen as the player should see it, built from its
// description, not from the drawing steps.
class ExpectedScreen {
 public:
  explicit ExpectedScreen(bool colour) : colour_(colour) {
    // The arguments are text colour, its monochrome counterpart, background colour and its
    // monochrome counterpart; the colour_ flag picks one of each kind.
    const auto pair = [&](int fc, int fm, int bc, int bm) {
      return colour_ ? Attr(fc, bc) : Attr(fm, bm);
    };
    const std::uint8_t frame = pair(2, 0, 1, 7);
    // The work area is cleared in the colours found, yellow text on black;
    // the line inserted at row 8 takes the frame's text colour on black.
    for (auto& c : cells_) c = Cell{' ', Attr(14, 0)};
    Put(1, 8, std::string(80, ' '), pair(2, 0, 0, 0));
    for (int y : {1, 3, 23, 25}) Put(2, y, std::string(78, '\xCD'), frame);
    Put(1, 1, "\xD5", frame);
    Put(80, 1, "\xB8", frame);
    Put(1, 25, "\xD4", frame);
    Put(80, 25, "\xBE", frame);
    for (int y = 2; y <= 24; ++y) {
      Put(1, y, "\xB3", frame);
      Put(80, y, "\xB3", frame);
    }
    // The joints replace side pieces the loop above has just put on rows 3 and 23, so they have to
    // come after it.
    for (int y : {3, 23}) {
      Put(1, y, "\xC6", frame);
      Put(80, y, "\xB5", frame);
    }
    // The row is blanked before its labels go in, since blanks are compared by attribute as well.
    Put(2, 2, std::string(78, ' '), pair(0, 0, 1, 7));
    Put(2, 2, "QUORBLEQUIZ - VOLUME I", pair(15, 0, 1, 7));
    Put(29, 2, "Question:", pair(11, 0, 1, 7));
    Put(46, 2, "Correct:", pair(11, 0, 1, 7));
    Put(63, 2, "Bonus Credits:", pair(11, 0, 1, 7));
    Put(2, 24, std::string(78, ' '), pair(2, 0, 1, 0));
    // Pieces alternate between words and keys, starting with a word, and word flips after each
    // one. The blanks in "3 " and "Q " belong to the key pieces and so take the key attribute. The
    // pieces add up to 56 characters, which takes x from 13 to 69.
    int x = 13;
    bool word = true;
    for (std::string_view piece : {"Press ", "1", ", ", "2", ", ", "3 ", "or ", "4",
                                   " to pick your answer.   Hit ", "Q ", "to quit."}) {
      Put(x, 24, piece, word ? pair(12, 7, 1, 0) : pair(14, 15, 1, 0));
      x += static_cast<int>(piece.size());
      word = !word;
    }
    EXPECT_EQ(x, 69) << "help line ends at column 68";
    Put(34, 5, "Your question:", pair(2, 7, 0, 0));
    Put(2, 10, "Which answer do you choose:", pair(2, 7, 0, 0));
    Put(2, 12, " 1 ", pair(14, 0, 4, 7));
    Put(2, 14, " 2 ", pair(14, 0, 4, 7));
    Put(2, 16, " 3 ", pair(14, 0, 4, 7));
    Put(2, 18, " 4 ", pair(14, 0, 4, 7));
  }

  ::testing::AssertionResult Matches(const TextScreen& s) const {
    int wrong = 0;
    auto failure = ::testing::AssertionFailure();
    for (int y = 1; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) {
        const Cell want = cells_[static_cast<std::size_t>((y - 1) * 80 + x - 1)];
        // The count goes up only for a differing cell, because && skips the right side otherwise.
        // The first eight are described and the rest just counted, which keeps a badly wrong
        // screen readable.
        if (s.At(x, y) != want && ++wrong <= 8) {
          // The casts to int make the character codes print as numbers. std::hex stays in force on
          // a stream, so std::dec must follow before the next coordinate.
          failure << "(" << x << "," << y << ") holds " << int(s.At(x, y).Char) << "/0x" << std::hex
                  << int(s.At(x, y).Attr) << ", wanted " << std::dec << int(want.Char) << "/0x"
                  << std::hex << int(want.Attr) << std::dec << "; ";
        }
      }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return failure << wrong << " cells differ";
  }

 private:
  // Columns and rows count from 1, so (1,2) is cell 80 and (80,25) is cell 1999. Nothing clips at
  // column 80: a longer text would run on into the next row.
  void Put(int x, int y, std::string_view text, std::uint8_t attr) {
    for (char c : text) {
      cells_[static_cast<std::size_t>((y - 1) * 80 + x - 1)] =
          Cell{static_cast<std::uint8_t>(c), attr};
      ++x;
    }
  }
  bool colour_;
  std::array<Cell, 2000> cells_;
};

class QuestionScreen : public ::testing::TestWithParam<bool> {};

TEST_P(QuestionScreen, FinishedScreenCellByCell) {
  const bool colour = GetParam();
  QuizRig rig({.ColorScreen = colour});
  // A border set beforehand shows the difference between the modes: colour replaces it with 5,
  // monochrome leaves the 6 alone.
  rig.con.VideoSetBorder(6);
  rig.StartLoop();
  EXPECT_TRUE(ExpectedScreen(colour).Matches(rig.S()));
  EXPECT_EQ(rig.S().CursorStart(), 0x20) << "cursor hidden";
  EXPECT_EQ(rig.S().CursorEnd(), 0);
  EXPECT_EQ(rig.S().Border(), colour ? 5 : 6);
  EXPECT_EQ(rig.S().Window().Left, 1);
  EXPECT_EQ(rig.S().Window().Bottom, 25);
  EXPECT_EQ(rig.S().Attr(), colour ? Attr(14, 4) : Attr(0, 7));
}

INSTANTIATE_TEST_SUITE_P(ColourAndMonochrome, QuestionScreen, ::testing::Bool());

// The title runs from column 2 on its own length; volume 10's is one longer
// and still leaves blanks before "Question:".
TEST(StatusBar, TitleEndsBeforeTheQuestionLabel) {
  for (auto [title, last] : {std::pair<std::string_view, int>{"QUORBLEQUIZ - VOLUME 9", 23},
                             {"QUORBLEQUIZ - VOLUME 10", 24}}) {
    for (bool colour : {true, false}) {
      // The rig offers only its two fixed profiles, so the quiz is put together by hand here. The
      // profile, bank and host are declared before it and thus outlive it.
      const VolumeProfile profile = OrderedProfile(10, title, "X", 31);
      FixtureBank bank;
      PlayerHost host;
      Console con(host);
      Quiz quiz(con, profile, bank.Table());
      quiz.State().ColorScreen = colour;
      quiz.NewGame();
      quiz.DrawQuestionScreen();
      const TextScreen& s = con.Screen();
      EXPECT_TRUE(TextAt(s, 2, 2, title, colour ? Attr(15, 1) : Attr(0, 7))) << title;
      EXPECT_TRUE(BlankAt(s, last + 1, 28, 2, colour ? Attr(0, 1) : Attr(0, 7))) << title;
      EXPECT_TRUE(TextAt(s, 29, 2, "Question:", colour ? Attr(11, 1) : Attr(0, 7))) << title;
    }
  }
}

TEST(ShowScoreLine, CountersRightAlignedInThreeColumns) {
  QuizRig rig;
  rig.StartLoop();
  rig.G().QuestionsAsked = 7;
  rig.G().CorrectCount = 100;
  rig.G().Credits = 30;
  rig.quiz.ShowScoreLine();
  const std::uint8_t num = Attr(15, 1);
  EXPECT_TRUE(TextAt(rig.S(), 39, 2, "  7", num));
  EXPECT_TRUE(TextAt(rig.S(), 55, 2, "100", num));
  EXPECT_TRUE(TextAt(rig.S(), 77, 2, " 30", num));
  EXPECT_EQ(rig.S().At(80, 2).Char, 179);
  // Shorter numbers follow longer ones, so the padding has to wipe out the digits left from 100
  // and 30.
  rig.G().CorrectCount = 9;
  rig.G().Credits = 3;
  rig.quiz.ShowScoreLine();
  EXPECT_TRUE(TextAt(rig.S(), 55, 2, "  9", num));
  EXPECT_TRUE(TextAt(rig.S(), 77, 2, "  3", num));
}

}  // namespace
}  // namespace quorble::testing
