/*
 * Plays keys into a turn on question 30 and checks how the answer wait judges them: chosen,
 * refused, or leading to the quit question. The fixture brings a rig to the waiting question, keys
 * are queued on the host's virtual clock, and Answer() runs the turn; Outcome::Stopped means it
 * reached a wait with no key left to take. The result is then read from the screen, the game state
 * and the host's tone log. StartLoop() comes before Show(), and keys are queued before Answer().
 */
#include <gtest/gtest.h>

#include "engine/console/scan_codes.h"
#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

constexpr std::string_view kQuitQuestion = "Are you sure you want to quit (Y/N)? ";

// Question 30 on the screen: its right answer is in slot 2.
class AnswerKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.StartLoop();
    rig.Show(30);
    // Answers count from 1, so 0 lets a test see that nothing was chosen.
    rig.G().ChosenSlot = 0;
  }
  // Counts refusal sweeps by their opening tone. A sweep falls from 1000 Hz in steps of 2, so it
  // logs 1000 once, and a click at 350 Hz does not count.
  int Sweeps() const {
    int n = 0;
    for (const auto& t : rig.host.Tones()) n += t.Hertz == 1000;
    return n;
  }
  QuizRig rig;
};

struct KeyCase {
  const char* Name;
  std::vector<KeyEvent> Keys;  // arriving together
  enum { Refused, Quits, Chooses } Then;
  // Read for Chooses alone, so the other cases leave it 0.
  int Slot = 0;
  friend void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.Name; }
};

KeyEvent C(char c) { return KeyEvent::Char(static_cast<std::uint8_t>(c)); }
KeyEvent S(std::uint8_t scan) { return KeyEvent::Scan(scan); }

// The first two cases hold the same keys in both orders: x after 2 is refused, 2 after x chooses
// slot 2. The last key decides, and the earlier one leaves no trace.
const KeyCase kKeys[] = {
    {"TwoThenX", {C('2'), C('x')}, KeyCase::Refused},
    {"XThenTwo", {C('x'), C('2')}, KeyCase::Chooses, 2},
    {"Four", {C('4')}, KeyCase::Chooses, 4},
    {"Esc", {C(27)}, KeyCase::Quits},
    {"LowerQ", {C('q')}, KeyCase::Quits},
    {"UpperQ", {C('Q')}, KeyCase::Quits},
    {"PgDn", {S(scan::kPgDn)}, KeyCase::Quits},
    {"AltF10", {S(scan::kAltF10)}, KeyCase::Quits},
    {"AltN", {S(scan::kAltN)}, KeyCase::Chooses, 1},
    {"AltM", {S(scan::kAltM)}, KeyCase::Chooses, 2},
    {"AltComma", {S(scan::kAltComma)}, KeyCase::Chooses, 3},
    {"AltFullStop", {S(scan::kAltPeriod)}, KeyCase::Chooses, 4},
    {"F1", {S(scan::kF1)}, KeyCase::Refused},
    {"Up", {S(scan::kUp)}, KeyCase::Refused},
    {"Left", {S(scan::kLeft)}, KeyCase::Refused},
    {"Right", {S(scan::kRight)}, KeyCase::Refused},
    {"Down", {S(scan::kDown)}, KeyCase::Refused},
    {"Five", {C('5')}, KeyCase::Refused},
    {"Enter", {C(13)}, KeyCase::Refused},
};

class AnswerKey : public AnswerKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AnswerKey, JudgesTheLastKeyWaiting) {
  const KeyCase& k = GetParam();
  rig.host.PressKeys(k.Keys);
  // All three outcomes end in Stopped, but at different waits: the answer wait again, the quit
  // question, or the continue key.
  EXPECT_EQ(rig.Answer().How, Outcome::Stopped);
  const TextScreen& s = rig.S();
  switch (k.Then) {
    case KeyCase::Refused:
      EXPECT_EQ(Sweeps(), 1);
      EXPECT_EQ(rig.host.Tones().back().Hertz, 0) << "the sweep is stopped";
      EXPECT_EQ(rig.G().ChosenSlot, 0);
      EXPECT_GE(s.At(30, 10).Char, 220) << "back to the animation";
      EXPECT_LE(s.At(30, 10).Char, 223);
      // The quit question has 37 characters with its last blank, so from column 23 it would fill
      // columns 23 to 59. Blanks there show that it was not asked.
      EXPECT_TRUE(BlankAt(s, 23, 59, 21, Attr(14, 0)));
      break;
    case KeyCase::Quits:
      EXPECT_EQ(Sweeps(), 0);
      EXPECT_TRUE(TextAt(s, 30, 10, "Q", Attr(15, 0)));
      EXPECT_TRUE(TextAt(s, 23, 21, kQuitQuestion, Attr(15, 0)));
      break;
    case KeyCase::Chooses:
      EXPECT_EQ(Sweeps(), 0);
      EXPECT_EQ(rig.G().ChosenSlot, k.Slot);
      EXPECT_TRUE(TextAt(s, 30, 10, std::string(1, char('0' + k.Slot)), Attr(15, 0)));
      EXPECT_TRUE(TextAt(s, 6, rig.G().AnswerRows[k.Slot], "Answer 30-" + std::to_string(k.Slot),
                         Attr(14, 0)))
          << "chosen answer highlighted";
      EXPECT_EQ(rig.G().CorrectCount, k.Slot == 2 ? 1 : 0);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, AnswerKey, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.Name); });

// Wherever the wait is left, the generator shows how many passes it made:
// two draws each, the colour first, 15 ms each.
TEST(AnswerWait, EachPassDrawsTheColourThenTheBlock) {
  for (bool colour : {true, false}) {
    QuizRig rig({.ColorScreen = colour});
    rig.StartLoop();
    rig.Show(30);
    constexpr std::uint32_t kSeed = 0x2468ACE1u;
    // Seeded after Show(), so draws made while the question is set up cannot shift the sequence
    // that ref repeats.
    rig.con.Generator().SetSeed(kSeed);
    const std::int64_t start = rig.host.NowMicros();
    ASSERT_EQ(rig.Answer().How, Outcome::Stopped);

    RandomGenerator ref;
    ref.SetSeed(kSeed);
    int passes = 0, c = 0, block = 0;
    // Replays the draws in pairs until ref reaches the rig's seed. Three passes, for example, are
    // six draws and must have taken 45,000 microseconds. If the pairs step past the rig's seed,
    // the limit of 100 ends the loop and the seed check below fails.
    while (ref.Seed() != rig.con.Generator().Seed() && passes < 100) {
      c = ref.Next(16);
      block = ref.Next(4);
      ++passes;
    }
    ASSERT_EQ(ref.Seed(), rig.con.Generator().Seed()) << "two draws a pass";
    ASSERT_GE(passes, 1);
    EXPECT_EQ(rig.host.NowMicros() - start, passes * 15'000);
    // c and block hold the draws of the last pass, the one still on the screen. Monochrome draws a
    // colour too but shows 15, so both kinds of screen use up the generator alike.
    EXPECT_EQ(rig.S().At(30, 10),
              (Cell{static_cast<std::uint8_t>(220 + block), Attr(colour ? c : 15, 0)}))
        << "colour " << colour;
  }
}

TEST_F(AnswerKeys, KeysTypedBeforeTheWaitAreNeverJudged) {
  rig.host.Type("2");
  rig.host.Press("1");
  EXPECT_EQ(rig.Answer().How, Outcome::Stopped);
  EXPECT_EQ(rig.G().ChosenSlot, 1);
}

TEST_F(AnswerKeys, YesAtTheQuitQuestionEndsTheGame) {
  for (const char* yes : {"y", "Y"}) {
    // A new rig for each spelling, since a yes ends the game it is given to.
    QuizRig r;
    r.StartLoop();
    r.Show(30);
    r.host.Press("q");
    r.host.Press(yes);
    EXPECT_EQ(r.Answer().How, Outcome::Stopped);
    EXPECT_TRUE(TextAt(r.S(), 20, 5, " You have not yet finished QUORBLEQUIZ! ", Attr(15, 4)))
        << yes;
    // Quitting costs nothing: the 20 starting credits are still there.
    EXPECT_EQ(r.G().Credits, 20);
  }
}

TEST_F(AnswerKeys, AnyOtherKeyTakesTheQuitQuestionAwaySilently) {
  rig.host.Press("q");
  rig.host.PressScan(scan::kF1);  // reads as 27; its 59 goes in the next discard
  rig.host.Press("2");
  EXPECT_EQ(rig.Answer().How, Outcome::Stopped);
  EXPECT_EQ(Sweeps(), 0);
  EXPECT_EQ(rig.G().ChosenSlot, 2);
  EXPECT_TRUE(BlankAt(rig.S(), 23, 58, 21, Attr(15, 0)));
  EXPECT_TRUE(BlankAt(rig.S(), 59, 59, 21, Attr(15, 0))) << "the question's own last blank";
}

TEST_F(AnswerKeys, ThreeAndFourOnATwoAnswerQuestionAreWrong) {
  for (const char* key : {"3", "4"}) {
    QuizRig r;
    // The empty strings leave slots 3 and 4 without an answer.
    r.bank.SetQuestion(10, "Spock is half human.", "", {"True", "False", "", ""}, "Fact");
    r.StartLoop();
    r.Show(10);
    r.host.Press(key);
    EXPECT_EQ(r.Answer().How, Outcome::Stopped);
    EXPECT_EQ(r.G().CorrectCount, 0);
    // An empty slot is still accepted as a choice and charged as a wrong answer: 20 - 1 = 19.
    EXPECT_EQ(r.G().Credits, 19);
    // Slot 3 is on row 16 and slot 4 on row 18. The row keeps attribute 11, where a chosen answer
    // with text would turn 14.
    EXPECT_TRUE(BlankAt(r.S(), 6, 79, key[0] == '3' ? 16 : 18, Attr(11, 0)));
    EXPECT_TRUE(TextAt(r.S(), 27, 20, " Wrong, you lost a credit! ", Attr(4, 7)));
  }
}

}  // namespace
}  // namespace quorble::testing
