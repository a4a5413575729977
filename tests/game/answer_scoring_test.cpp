/*
 * Checks what an answer does to the counters, which message it brings and whether the game goes
 * on, then how the bonus fact of a right answer is laid out. Tests set the counters after
 * StartLoop() and before Show(), since the question screen and the scoring both work from them.
 * Leaving out the continue key freezes the turn on its result; giving it shows whether the turn
 * returns or goes on to the end screen. Facts are put in the bank before StartLoop().
 */
#include <gtest/gtest.h>

#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

// Pads to the three columns a counter has on row 2, so 5 becomes two blanks and a 5. n must fit in
// three characters: 3 - size is unsigned and would wrap for a longer number.
std::string Right3(int n) {
  const std::string digits = std::to_string(n);
  return std::string(3 - digits.size(), ' ') + digits;
}

struct ScoreCase {
  const char* Name;
  int CorrectBefore, CreditsBefore;
  char Key;  // question 30: "2" is right
  std::string Message;
  // Centres the message by 40 - length / 2. The plain right message has 19 characters, so 40 - 9 =
  // 31; the bonus message has 52, so 40 - 26 = 14.
  int Column;
  int CorrectAfter, CreditsAfter;
  bool GameOver;
  friend void PrintTo(const ScoreCase& k, std::ostream* os) { *os << k.Name; }
};

// The bonus credit comes when the new count of right answers is a multiple of ten. Going from 9 to
// 10 takes 5 credits to 6, while 8 to 9 and 10 to 11 leave them at 5. A wrong answer costs one
// credit, and the game is lost when that leaves 0.
const ScoreCase kScores[] = {
    {"NinthRight", 8, 5, '2', " You got it right! ", 31, 9, 5, false},
    {"TenthRight", 9, 5, '2', " You got it right...and also earned a bonus credit! ", 14, 10, 6,
     false},
    {"EleventhRight", 10, 5, '2', " You got it right! ", 31, 11, 5, false},
    {"HundredthRight", 99, 1, '2', " You got it right...and also earned a bonus credit! ", 14, 100,
     2, false},
    {"WrongAtTwo", 3, 2, '1', " Wrong, you lost a credit! ", 27, 3, 1, false},
    {"WrongAtOne", 3, 1, '4', " Wrong, you lost a credit ... and you lost the game! ", 14, 3, 0,
     true},
};

class Scoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scoring, ResultMessageCountersAndTheEnd) {
  const ScoreCase& k = GetParam();
  for (bool colour : {true, false}) {
    // The same answer is played twice: once stopping on the result, to read message and counters,
    // and once with the continue key, to see where the turn leads.
    for (bool pressContinue : {false, true}) {
      QuizRig rig({.ColorScreen = colour});
      rig.StartLoop();
      rig.G().CorrectCount = static_cast<std::int16_t>(k.CorrectBefore);
      rig.G().Credits = static_cast<std::int16_t>(k.CreditsBefore);
      // The second argument is the number of questions asked before this one, as the 99 that makes
      // a hundredth question below shows.
      rig.Show(30, 41);
      rig.host.Press(std::string(1, k.Key));
      if (pressContinue) rig.host.Press(" ");
      const Outcome out = rig.Answer();
      EXPECT_EQ(rig.G().CorrectCount, k.CorrectAfter);
      EXPECT_EQ(rig.G().Credits, k.CreditsAfter);
      if (!pressContinue) {
        ASSERT_EQ(out.How, Outcome::Stopped) << "waits for the continue key";
        const bool right = k.Key == '2';
        const std::uint8_t attr = colour ? (right ? Attr(10, 1) : Attr(4, 7)) : Attr(0, 7);
        EXPECT_TRUE(TextAt(rig.S(), k.Column, 20, k.Message, attr)) << "colour " << colour;
        EXPECT_EQ(RowBytes(rig.S(), 2, 55, 57), Right3(k.CorrectAfter));
        EXPECT_EQ(RowBytes(rig.S(), 2, 77, 79), Right3(k.CreditsAfter));
        EXPECT_TRUE(TextAt(rig.S(), 26, 22, "< Press any key to continue. >", Attr(7, 0)));
      } else if (k.GameOver) {
        EXPECT_EQ(out.How, Outcome::Stopped) << "on the end screen";
        EXPECT_TRUE(TextAt(rig.S(), 20, 5, " You have not yet finished QUORBLEQUIZ! ",
                           colour ? Attr(15, 4) : Attr(0, 7)));
      } else {
        EXPECT_EQ(out.How, Outcome::Returned);
        EXPECT_EQ(
            RowBytes(rig.S(), 20, k.Column, k.Column + static_cast<int>(k.Message.size()) - 1),
            k.Message)
            << "the message stays until the next question";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, Scoring, ::testing::ValuesIn(kScores),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Scoring, RightHundredthEndsAsCompletedOnTheNextQuestion) {
  QuizRig rig;
  rig.StartLoop();
  rig.Show(30, 99);
  rig.host.Press("2");
  rig.host.Press(" ");
  EXPECT_EQ(rig.Answer().How, Outcome::Returned);
  // Answering the hundredth question just returns. The end screen comes from the call for a
  // question after it, which then waits for a key and so stops.
  EXPECT_EQ(RunEngine([&] { rig.quiz.NextQuestion(); }).How, Outcome::Stopped);
  EXPECT_TRUE(
      TextAt(rig.S(), 15, 5, " Congratulations, you have completed QUORBLEQUIZ! ", Attr(15, 2)));
}

TEST(Scoring, WrongHundredthTakingTheLastCreditEndsNotCompleted) {
  QuizRig rig;
  rig.StartLoop();
  rig.G().Credits = 1;
  rig.Show(80, 99);
  rig.host.Press("1");
  rig.host.Press(" ");
  EXPECT_EQ(rig.Answer().How, Outcome::Stopped) << "on the end screen";
  // All 100 questions were asked, yet losing the last credit is handled inside the answer, before
  // the count of questions can end the game as completed.
  EXPECT_EQ(rig.G().QuestionsAsked, 100);
  EXPECT_TRUE(TextAt(rig.S(), 20, 5, " You have not yet finished QUORBLEQUIZ! ", Attr(15, 4)));
  EXPECT_EQ(rig.S().Border(), 2);
}

struct FactCase {
  const char* Name;
  std::string Fact;
  // Counted from the length of the fact without the blank in front and the mark behind: 75
  // characters give 40 - 37 = 3, and 10 give 40 - 5 = 35.
  int Column;
  std::string Shown;
  std::string Stored;
  friend void PrintTo(const FactCase& k, std::ostream* os) { *os << k.Name; }
};

// A fact is shown with a blank before it and a full stop after it. A star at its end means no
// stop: the star is taken off and a blank stands in its place. With 75 characters the line is 77
// long and reaches column 79.
const FactCase kFacts[] = {
    {"SeventyFive", std::string(75, 'f'), 3, " " + std::string(75, 'f') + ".",
     std::string(75, 'f')},
    {"Ten", "Ten chars!", 35, " Ten chars!.", "Ten chars!"},
    {"EndsInStar", "No stop here*", 34, " No stop here ", "No stop here"},
    {"SeventyFiveWithStar", std::string(74, 's') + "*", 3, " " + std::string(74, 's') + " ",
     std::string(74, 's')},
    {"StarAlone", "*", 40, "  ", ""},
};

class BonusFact : public ::testing::TestWithParam<FactCase> {};

TEST_P(BonusFact, CentredOnItsOwnLength) {
  const FactCase& k = GetParam();
  QuizRig rig;
  rig.bank.SetFact(7, k.Fact);
  rig.StartLoop();
  rig.Show(7);
  rig.host.Press("1");
  ASSERT_EQ(rig.Answer().How, Outcome::Stopped);
  EXPECT_TRUE(TextAt(rig.S(), k.Column, 8, k.Shown, Attr(15, 4)));
  // A longer fact starts further left, so the span shrinks with it; at column 3 just column 2 is
  // left to check.
  EXPECT_TRUE(BlankAt(rig.S(), 2, k.Column - 1, 8, Attr(11, 0)));
  // The star is gone from the bank's own copy too, not just from the screen.
  EXPECT_EQ(rig.quiz.Bank().BonusFacts[7].View(), k.Stored);
}

INSTANTIATE_TEST_SUITE_P(Facts, BonusFact, ::testing::ValuesIn(kFacts),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(BonusFact, NoneLeavesRowEightEmptyAndAWrongAnswerShowsNone) {
  QuizRig rig;
  rig.bank.SetFact(7, "");
  rig.bank.SetFact(8, "A fact");
  rig.StartLoop();
  rig.Show(7);
  rig.host.Press("1");
  rig.host.Press(" ");
  ASSERT_EQ(rig.Answer().How, Outcome::Returned);
  // The answer was right, so the empty row below is due to the empty fact and not to a wrong
  // answer.
  EXPECT_EQ(rig.G().CorrectCount, 1);
  EXPECT_TRUE(BlankAt(rig.S(), 2, 79, 8, Attr(11, 0)));
  // Question 8 does have a fact, so here the row stays empty because of the wrong answer.
  rig.Show(8, 1);
  rig.host.Press("2");
  ASSERT_EQ(rig.Answer().How, Outcome::Stopped);
  EXPECT_TRUE(BlankAt(rig.S(), 2, 79, 8, Attr(11, 0)));
}

}  // namespace
}  // namespace quorble::testing
