/*
 * Checks how a game ends: the rank for a number of points, the layout of the end screen, and the
 * pages that follow until the program exits. Rank tests set the counters and call ShowRank()
 * directly. The end screen tests play up to it by a quit or a right hundredth answer, then compare
 * with a copy of the screen taken beforehand. A further key leads to the ordering page, where the
 * key pressed decides if another page comes before exit code 0.
 */
#include <gtest/gtest.h>

#include "engine/game/rank_table.h"
#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

TEST(RankTable, EveryBoundary) {
  // Holds the lowest and highest points of the ranks, so a limit moved by one fails on one side or
  // the other. 999 shows that the top rank has no upper end.
  const std::pair<int, std::string_view> kBounds[] = {
      {0, "Quellix Prot\x82g\x82"},
      {1, "Academy Drop Out"},
      {7, "Academy Drop Out"},
      {8, "Mess Hall Cook"},
      {16, "Mess Hall Cook"},
      {17, "Captain's Yeoman"},
      {24, "Captain's Yeoman"},
      {25, "Transporter Operator"},
      {34, "Transporter Operator"},
      {35, "Captain of the Galileo Seven"},
      {44, "Captain of the Galileo Seven"},
      {45, "Helmsman"},
      {54, "Helmsman"},
      {55, "Security Chief"},
      {64, "Security Chief"},
      {65, "Science Officer"},
      {74, "Science Officer"},
      {75, "Lieutenant Commander"},
      {84, "Lieutenant Commander"},
      {85, "Starbase Commander"},
      {94, "Starbase Commander"},
      {95, "Starship Captain"},
      {103, "Starship Captain"},
      {104, "Commodore"},
      {113, "Commodore"},
      {114, "Admiral"},
      {119, "Admiral"},
      {120, "Chief of Starfleet Operations"},
      {130, "Chief of Starfleet Operations"},
      {999, "Chief of Starfleet Operations"},
  };
  for (auto [points, title] : kBounds) {
    QuizRig rig;
    rig.G().CorrectCount = static_cast<std::int16_t>(points);
    // Points are right answers plus credits; with no credits they equal CorrectCount.
    rig.G().Credits = 0;
    rig.quiz.ShowRank();
    EXPECT_EQ(rig.G().Points, points);
    const std::string line =
        "With " + std::to_string(points) + " points, your rank is " + std::string(title) + "!";
    const int column = 40 - static_cast<int>(line.size()) / 2;
    EXPECT_TRUE(TextAt(rig.S(), column, 7, line, Attr(11, 0))) << points;
  }
  // Index 14 is the lowest rank, so the table runs from the highest rank down.
  EXPECT_EQ(RankTable[14].Title.size(), 15u) << "e acute is one byte";
}

TEST(RankLine, LengthAndColumn) {
  // The lowest title is 15 characters, so its line has 44.
  for (auto [correct, credits, length, column] :
       {std::array{0, 0, 44, 18}, {100, 20, 60, 10}, {100, 30, 60, 10}, {30, 15, 38, 21}}) {
    QuizRig rig({.ColorScreen = false});
    rig.G().CorrectCount = static_cast<std::int16_t>(correct);
    rig.G().Credits = static_cast<std::int16_t>(credits);
    rig.quiz.ShowRank();
    // A blank just before the line and the exclamation mark at its computed end fix both position
    // and length. For 0 points that is 44 characters from column 40 - 22 = 18 to column 61.
    EXPECT_EQ(rig.S().At(column - 1, 7).Char, ' ');
    EXPECT_EQ(RowBytes(rig.S(), 7, column, column + 4), "With ") << correct + credits;
    EXPECT_EQ(rig.S().At(column + length - 1, 7).Char, '!') << correct + credits;
    EXPECT_EQ(rig.S().At(column + length - 1, 7).Attr, Attr(9, 0)) << "monochrome light blue";
  }
}

// A game brought to its end screen along the real road: a quit on the first
// question, or a right hundredth answer.
class EndScreen : public ::testing::TestWithParam<std::tuple<bool, bool>> {
 protected:
  void SetUp() override {
    // The order must match the Combine() below: first completed, then colour.
    std::tie(completed, colour) = GetParam();
    rig = std::make_unique<QuizRig>(RigOptions{.ColorScreen = colour});
    rig->StartLoop();
    // Gives the border a known value, so the monochrome runs can show that the end screen leaves
    // it alone.
    rig->con.VideoSetBorder(7);
    if (completed) {
      // The right answer below makes it 46, and the 20 credits bring the points to 66. The quit
      // game has 20 credits and no right answer, so 20 points.
      rig->G().CorrectCount = 45;
      rig->Show(80, 99);
      rig->host.Press("4");
      rig->host.Press(" ");
      ASSERT_EQ(rig->Answer().How, Outcome::Returned);
    } else {
      rig->Show(80);
      rig->host.Press("q");
      rig->host.Press("y");
    }
    // Taken before the end screen is drawn; the frame and the outer rows are later compared with
    // it.
    before = rig->S();
    end = RunEngine([&] {
      // At 100 questions this stops on the end screen, so AnswerQuestion() below runs just for the
      // quit game.
      if (completed) rig->quiz.NextQuestion();
      rig->quiz.AnswerQuestion();
    });
  }
  bool completed = false, colour = true;
  std::unique_ptr<QuizRig> rig;
  TextScreen before;
  Outcome end{};
};

TEST_P(EndScreen, HeadingRankReferencesAndPrompt) {
  ASSERT_EQ(end.How, Outcome::Stopped) << "waits for a key";
  const TextScreen& s = rig->S();
  // Picks the first value on a colour screen and the second on a monochrome one.
  const auto pair = [&](int c, int m) { return colour ? c : m; };
  // The three rows at the top and bottom, and columns 1 and 80 in the loop after this, lie outside
  // the work area and must survive the clearing.
  for (int y : {1, 2, 3, 23, 24, 25}) {
    for (int x = 1; x <= 80; ++x) ASSERT_EQ(s.At(x, y), before.At(x, y)) << x << "," << y;
  }
  for (int y = 4; y <= 22; ++y) {
    ASSERT_EQ(s.At(1, y), before.At(1, y));
    ASSERT_EQ(s.At(80, y), before.At(80, y));
  }
  const std::string heading = completed ? " Congratulations, you have completed QUORBLEQUIZ! "
                                        : " You have not yet finished QUORBLEQUIZ! ";
  const int headingColumn = completed ? 15 : 20;
  EXPECT_TRUE(TextAt(s, headingColumn, 5, heading, Attr(pair(15, 0), pair(completed ? 2 : 4, 7))));
  const std::string rank = completed ? "With 66 points, your rank is Science Officer!"
                                     : "With 20 points, your rank is Captain's Yeoman!";
  const int rankColumn = 40 - static_cast<int>(rank.size()) / 2;
  EXPECT_TRUE(TextAt(s, rankColumn, 7, rank, Attr(pair(11, 9), 0)));
  EXPECT_TRUE(TextAt(s, 35, 10, "References:", Attr(9, 0)));
  const std::pair<int, int> refs[] = {{20, 12}, {17, 14}, {17, 16}};
  const int lengths[] = {41, 47, 47};
  // The text of the references is not compared. A character at both ends, one colour and the
  // centred column fix where each lies: 41 characters start at 40 - 20 = 20.
  for (int i = 0; i < 3; ++i) {
    const auto [x, y] = refs[i];
    EXPECT_NE(s.At(x, y).Char, ' ');
    EXPECT_NE(s.At(x + lengths[i] - 1, y).Char, ' ') << "reference " << i + 1;
    EXPECT_TRUE(AttrsAre(s, x, x + lengths[i] - 1, y, Attr(pair(6, 7), 0)));
    EXPECT_EQ(x, 40 - lengths[i] / 2) << "centred";
  }
  EXPECT_TRUE(TextAt(s, 26, 22, "< Press any key to end game. >", Attr(7, 0)));
  // Everything else in the work area is blank on black.
  const auto written = [&](int x, int y) {
    if (y == 5) return x >= headingColumn && x < headingColumn + int(heading.size());
    if (y == 7) return x >= rankColumn && x < rankColumn + int(rank.size());
    if (y == 10) return x >= 35 && x <= 45;
    if (y == 12) return x >= 20 && x <= 60;
    if (y == 14 || y == 16) return x >= 17 && x <= 63;
    if (y == 22) return x >= 26 && x <= 55;
    return false;
  };
  for (int y = 4; y <= 22; ++y) {
    for (int x = 2; x <= 79; ++x) {
      if (written(x, y)) continue;
      ASSERT_EQ(s.At(x, y).Char, ' ') << x << "," << y;
      // Tests just the background bits, since the text colour of a blank cannot be seen.
      ASSERT_EQ(s.At(x, y).Attr & 0x70, 0) << x << "," << y;
    }
  }
  // The border takes the opposite of the heading's background: 4 with the green heading, 2 with
  // the red one.
  EXPECT_EQ(s.Border(), colour ? (completed ? 4 : 2) : 7);
  EXPECT_EQ(RowBytes(s, 2, 39, 41), completed ? "100" : "  1") << "last counters stay";
}

TEST_P(EndScreen, AKeyLeadsToThePublisherPagesAndExitCodeZero) {
  ASSERT_EQ(end.How, Outcome::Stopped);
  rig->host.Press(" ");  // the end screen
  rig->host.Press("x");  // the ordering page
  // SetUp() left off at the end screen's key, so the end is run again from its start, this time
  // with keys to take.
  const Outcome out = RunEngine([&] { rig->quiz.EndGame(completed); });
  EXPECT_EQ(out.How, Outcome::Exited);
  EXPECT_EQ(out.Code, 0);
}

// After the end screen's key the ordering page follows; a lower-case "q"
// there ends the program on that page, any other key after the other-titles
// page.
TEST(EndGame, TheOrderingPageDecidesWhetherTheOtherTitlesFollow) {
  for (const char* key : {"q", "Q", "x"}) {
    QuizRig rig;
    rig.StartLoop();
    rig.Show(80);
    rig.host.Press("q");
    rig.host.Press("y");
    rig.host.Press(" ");
    // The four keys go in turn to the answer wait, the quit question, the end screen and the
    // ordering page. None is left for the other-titles page, so the exit shows that it waits for
    // no key.
    rig.host.Press(key);
    const Outcome out = rig.Answer();
    ASSERT_EQ(out.How, Outcome::Exited) << key;
    EXPECT_EQ(out.Code, 0) << key;
    // Upper-case Q counts as any other key here and must lead on to the other-titles page.
    const bool orderingPage = key[0] == 'q';
    // 213 is the top left corner of the ordering page's frame in the PC character set; the
    // other-titles page has a blank there.
    EXPECT_EQ(rig.S().At(1, 1).Char, orderingPage ? 213 : ' ') << key;
    EXPECT_EQ(RowBytes(rig.S(), 1, 29, 50) == "QUORBLEQUIZ - VOLUME I", !orderingPage) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(CompletedOrNot, EndScreen,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

}  // namespace
}  // namespace quorble::testing
