/*
 * Checks which question NextQuestion draws and how it puts it on the screen. Most tests go through
 * rig.Show, which marks all questions but one as asked, so the random draw can end only on the
 * wanted one. The prompt table pairs the text in the bank with the text on the screen and the text
 * left in the bank afterwards, since showing a prompt may change what is stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/game/closing_mark.h"
#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

struct PromptCase {
  const char* Name;
  std::string Line1, Line2;
  int Column1;                 // of row 6 (two-line prompts) or row 7 (one-line)
  int Column2;                 // of row 7 in a two-line prompt
  std::string Shown1, Shown2;  // as shown, the mark included
  std::string Stored1, Stored2;
  friend void PrintTo(const PromptCase& k, std::ostream* os) { *os << k.Name; }
};

const std::string k75(75, 'x');

// A line starts at column (80 - length) / 2 + 1, rounded down. The length leaves out the closing
// mark and a closing star: "then*" counts as 4 and starts at 39, where 5 would give 38.
// Seventy-five characters start at column 3 and end at 77, so the mark still fits at 78, inside
// the frame.
const PromptCase kPrompts[] = {
    {"OneLineQuestion", "Ten chars!", "", 36, 0, "Ten chars!?", "", "Ten chars!", ""},
    {"SeventyFive", k75, "", 3, 0, k75 + "?", "", k75, ""},
    {"TwoLines", "First line", "Second line", 36, 35, "First line", "Second line?", "First line",
     "Second line"},
    {"BlankInLine1", "The _ is", "the answer", 37, 36, "The _ is", "the answer.", "The _ is",
     "the answer"},
    {"BlankInLine2", "Complete:", "Warp factor _", 36, 34, "Complete:", "Warp factor _.",
     "Complete:", "Warp factor _"},
    {"FullStopEndsLine1", "Said so.", "Who said it", 37, 35, "Said so.", "Who said it ", "Said so.",
     "Who said it"},
    {"FullStopEndsLine2", "He said:", "Beam me up.", 37, 35, "He said:", "Beam me up. ",
     "He said:", "Beam me up."},
    {"OneLineFullStop", "Name the ship.", "", 34, 0, "Name the ship. ", "", "Name the ship.", ""},
    {"StarEndsOneLine", "Name it*", "", 37, 0, "Name it ", "", "Name it", ""},
    {"StarBeatsBlank", "The _ of", "the ship:*", 37, 36, "The _ of", "the ship: ", "The _ of",
     "the ship:"},
    {"StarBeatsFullStop", "Said so.", "then*", 37, 39, "Said so.", "then ", "Said so.", "then"},
};

class PromptPlacement : public ::testing::TestWithParam<PromptCase> {};

// A single line goes on row 7 and leaves row 6 blank; two lines take rows 6 and 7, with the mark
// after the second. Question 30 is shown with 4 already asked, hence the 5 on the status bar.
TEST_P(PromptPlacement, CentredWithItsClosingMark) {
  const PromptCase& k = GetParam();
  QuizRig rig;
  rig.bank.SetQuestion(30, k.Line1, k.Line2, {"True", "False", "", ""}, "");
  rig.StartLoop();
  rig.Show(30, 4);
  const TextScreen& s = rig.S();
  const std::uint8_t prompt = Attr(14, 0);
  if (k.Line2.empty()) {
    EXPECT_TRUE(BlankAt(s, 2, 79, 6, Attr(11, 0)));
    EXPECT_TRUE(TextAt(s, k.Column1, 7, k.Shown1, prompt));
    EXPECT_TRUE(BlankAt(s, 2, k.Column1 - 1, 7, Attr(11, 0)));
  } else {
    EXPECT_TRUE(TextAt(s, k.Column1, 6, k.Shown1, prompt));
    EXPECT_TRUE(BlankAt(s, k.Column1 + static_cast<int>(k.Shown1.size()), 79, 6, Attr(11, 0)))
        << "no mark after line 1";
    EXPECT_TRUE(TextAt(s, k.Column2, 7, k.Shown2, prompt));
  }
  // The mark is only drawn, not added to the bank, while a closing star is gone from the stored
  // line too.
  EXPECT_EQ(rig.quiz.Bank().PromptLines[30][1].View(), k.Stored1);
  EXPECT_EQ(rig.quiz.Bank().PromptLines[30][2].View(), k.Stored2);
  EXPECT_TRUE(TextAt(s, 39, 2, "  5", Attr(15, 1))) << "status bar counts the question";
  EXPECT_TRUE(TextAt(s, 6, 12, "True", Attr(11, 0)));
  EXPECT_TRUE(TextAt(s, 6, 14, "False", Attr(11, 0)));
  EXPECT_TRUE(TextAt(s, 2, 16, " 3 ", Attr(14, 4)));
  EXPECT_TRUE(BlankAt(s, 6, 79, 16, Attr(11, 0))) << "an empty slot shows only its label";
  EXPECT_TRUE(BlankAt(s, 6, 79, 18, Attr(11, 0)));
}

INSTANTIATE_TEST_SUITE_P(Prompts, PromptPlacement, ::testing::ValuesIn(kPrompts),
                         [](const auto& info) { return std::string(info.param.Name); });

// The rules apply in order: a star at the end gives a blank, then an underscore in either line
// gives a full stop, then a full stop ending either line gives a blank, and anything else gets a
// question mark. So "a_b" with "c." yields '.', because the underscore is looked at before the
// full stop.
TEST(ClosingMark, LookedUpOnTheLinesAsStored) {
  EXPECT_EQ(ClosingMark("Who?", ""), '?');
  EXPECT_EQ(ClosingMark("a_b", "c."), '.');
  EXPECT_EQ(ClosingMark("ends.", "ends"), ' ');
  EXPECT_EQ(ClosingMark("_", "x*"), ' ');
}

TEST(NextQuestion, ClearsTheLastTurnButNotTheEchoOrTheQuitRow) {
  QuizRig rig;
  rig.StartLoop();
  rig.quiz.SetBackground(4, 7);
  // Each row is filled up to column 79 and no further: 74 characters from column 6 on the answer
  // rows, 78 from column 2 on the others. Column 80 belongs to the frame, which is checked below.
  for (int row : {6, 7, 8, 20, 21, 22, 12, 14, 16, 18}) {
    rig.con.GotoXY(row >= 12 && row <= 18 ? 6 : 2, row);
    rig.con.Write(std::string(row >= 12 && row <= 18 ? 74 : 78, '#'));
  }
  // This is where the typed answer is echoed, one blank after the label that ends at column 28.
  rig.con.GotoXY(30, 10);
  rig.con.Write("3");
  rig.Show(57);
  const TextScreen& s = rig.S();
  for (int row : {6, 8, 20, 22}) EXPECT_TRUE(BlankAt(s, 2, 79, row, Attr(11, 0))) << row;
  for (int row : {6, 7, 8, 12, 20, 22}) EXPECT_EQ(s.At(80, row).Char, 179) << "frame kept";
  EXPECT_TRUE(TextAt(s, 2, 21, std::string(78, '#'), Attr(14, 4))) << "row 21 not touched";
  EXPECT_EQ(s.At(30, 10).Char, '3');
  EXPECT_TRUE(TextAt(s, 2, 12, " 1 ", Attr(14, 4)));
  EXPECT_TRUE(TextAt(s, 6, 12, "Answer 57-1", Attr(11, 0)));
  EXPECT_TRUE(BlankAt(s, 17, 79, 12, Attr(11, 0)));
  EXPECT_TRUE(TextAt(s, 34, 7, "Test prompt 57?", Attr(14, 0)));
  EXPECT_EQ(s.Window().Right, 80) << "window back to the whole screen";
}

// From seed 1 the draws of range 100 give 56, 29, 76: questions 57 and 30
// are taken, so 77 comes up, after exactly three draws.
TEST(NextQuestion, DrawsUntilAnUnaskedQuestionComesUp) {
  QuizRig rig;
  rig.StartLoop();
  rig.G().AskedSet.set(57);
  rig.G().AskedSet.set(30);
  rig.G().QuestionsAsked = 2;
  // The seed is set last, so that draws made while the game was being set up cannot shift the
  // sequence.
  rig.con.Generator().SetSeed(1);
  rig.quiz.NextQuestion();
  EXPECT_EQ(rig.G().CurrentQuestion, 77);
  EXPECT_EQ(rig.G().AskedSet.count(), 3u);
  EXPECT_TRUE(rig.G().AskedSet.test(77));
  // Two generators with the same seed agree again only after the same draws, so comparing seeds
  // counts the draws made by the engine.
  RandomGenerator ref;
  ref.SetSeed(1);
  for (int i = 0; i < 3; ++i) ref.Next(100);
  EXPECT_EQ(rig.con.Generator().Seed(), ref.Seed()) << "no other draw";
  EXPECT_TRUE(TextAt(rig.S(), 34, 7, "Test prompt 77?", Attr(14, 0)));
}

TEST(NextQuestion, MonochromeColours) {
  QuizRig rig({.ColorScreen = false});
  rig.StartLoop();
  rig.Show(5);
  EXPECT_TRUE(TextAt(rig.S(), 34, 7, "Test prompt 5?", Attr(9, 0)));
  EXPECT_TRUE(TextAt(rig.S(), 6, 18, "Answer 5-4", Attr(7, 0)));
}

TEST(NextQuestion, AfterTheHundredthEndsAsCompletedBeforeClearing) {
  QuizRig rig;
  rig.StartLoop();
  rig.Show(64, 99);
  // With all bits set no draw could find an unasked question, so the call must notice the end by
  // its counter before it draws. The counter reaches 101, yet the status bar still shows 100,
  // because the game ends before the bar is redrawn.
  rig.G().AskedSet.set();
  const Outcome end = RunEngine([&] { rig.quiz.NextQuestion(); });
  EXPECT_EQ(end.How, Outcome::Stopped) << "waiting on the end screen";
  EXPECT_EQ(rig.G().QuestionsAsked, 101);
  EXPECT_TRUE(TextAt(rig.S(), 39, 2, "100", Attr(15, 1)));
  EXPECT_TRUE(
      TextAt(rig.S(), 15, 5, " Congratulations, you have completed QUORBLEQUIZ! ", Attr(15, 2)));
}

}  // namespace
}  // namespace quorble::testing
