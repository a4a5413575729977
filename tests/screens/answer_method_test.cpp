#include <gtest/gtest.h>

#include <string>

#include "engine/console/scan_codes.h"
#include "tests/screens/screen_rig.h"
#include "volumes/volume1/volume.h"

namespace quorble::testing {
namespace {

// Banner key in the first cycle's pause, instructions key at 2 s: the box
// starts growing 90 ms later, after the click.
constexpr int kInstructionsKeyMs = 2000;
constexpr int kAnswerKeyMs = 3000;

Outcome ShowAll(ScreenRig& rig) {
  rig.Host().TypeAt(400, "x");
  return rig.Run([](Quiz& q) {
    q.Kit().Start();
    q.NewGame();
    q.ShowTitleAndInstructions();
  });
}

// The instructions page as it waits for its key.
TextScreen InstructionsPage(bool color) {
  ScreenRig rig(volume1::Profile, color);
  EXPECT_EQ(ShowAll(rig).How, Outcome::Stopped);
  return rig.Screen();
}

class AnswerMethodBox : public ::testing::TestWithParam<bool> {};

TEST_P(AnswerMethodBox, WaitsInItsBoxWithShadow) {
  const bool color = GetParam();
  ScreenRig rig(volume1::Profile, color);
  rig.Host().TypeAt(kInstructionsKeyMs, "y");
  ASSERT_EQ(ShowAll(rig).How, Outcome::Stopped);
  const TextScreen& s = rig.Screen();
  const int bg = color ? 2 : 7;
  const std::uint8_t text = color ? Attr(15, 2) : Attr(0, 7);
  // The prompt and the texts over the frame's blank inside.
  TextScreen frame = s;
  for (int x = 11; x <= 69; ++x) {
    for (int y : {9, 11, 13, 16}) frame.SetCell(x, y, Cell{' ', Attr(0, bg)});
  }
  EXPECT_TRUE(BoxAt(frame, 10, 7, 70, 18, kDoubleFrameChars, Attr(0, bg)));
  EXPECT_TRUE(LineAt(s, 28, 9, "CHOOSE THE ANSWER METHOD", text, 69, bg));
  EXPECT_TRUE(
      LineAt(s, 14, 11, "1) Correct answer is shown on missed questions. (Easy)", text, 69, bg));
  EXPECT_TRUE(
      LineAt(s, 14, 13, "2) Correct answer is NOT revealed on missed questions.", text, 69, bg));
  EXPECT_TRUE(LineAt(s, 23, 16, "Please press 1 or 2? [default = 1]", text, 69, bg));
  EXPECT_TRUE(BlanksOn(s, 11, 27, 9, bg));
  EXPECT_TRUE(BlanksOn(s, 11, 13, 11, bg));
  EXPECT_TRUE(BlanksOn(s, 11, 22, 16, bg));
  for (int y = 8; y <= 19; ++y) EXPECT_EQ(s.At(9, y), (Cell{219, Attr(8, 0)})) << y;
  for (int x = 10; x <= 68; ++x) EXPECT_EQ(s.At(x, 19), (Cell{219, Attr(8, 0)})) << x;
  // Outside the box and its shadow the instructions stand.
  const TextScreen page = InstructionsPage(color);
  EXPECT_TRUE(SameOutside(s, page, {{9, 7, 70, 19}}));
  EXPECT_EQ(s.At(69, 19), page.At(69, 19));
  EXPECT_EQ(s.At(70, 19), page.At(70, 19));
  EXPECT_EQ(CursorLines(s), (std::array<int, 2>{14, 0}));
}

INSTANTIATE_TEST_SUITE_P(Screens, AnswerMethodBox, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Colour" : "Mono"; });

TEST(AnswerMethod, BoxGrowsFromItsCentreWithAPauseBetweenSteps) {
  ScreenRig rig(volume1::Profile);
  rig.Host().RecordPauses();
  rig.Host().TypeAt(kInstructionsKeyMs, "y");
  ASSERT_EQ(ShowAll(rig).How, Outcome::Stopped);
  const auto& shots = rig.Host().Shots();
  // The growth's pauses come after the instructions' click (40 and 50 ms).
  std::size_t first = 0;
  while (first < shots.size() && shots[first].Screen.At(39, 11).Char != 201) ++first;
  ASSERT_LT(first, shots.size());
  const TextScreen& step1 = shots[first].Screen;
  EXPECT_TRUE(BoxAt(step1, 39, 11, 42, 14, kDoubleFrameChars, Attr(0, 2)));
  EXPECT_TRUE(SameOutside(step1, InstructionsPage(true), {{39, 11, 42, 14}}));
  const TextScreen& step2 = shots[first + 1].Screen;
  EXPECT_TRUE(BoxAt(step2, 38, 10, 43, 15, kDoubleFrameChars, Attr(0, 2)));
  // Every step waits on the host; the box reaches its edges in 30 steps.
  std::size_t steps = 0;
  for (std::size_t i = first; i < shots.size() && shots[i].Ms == shots[first].Ms; ++i) ++steps;
  EXPECT_EQ(steps, 29u);
  EXPECT_GT(shots[first].Ms, 0);
}

struct ChoiceCase {
  const char* Name;
  KeyEvent Key;
  bool Reveal;
};

class AnswerMethodChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(AnswerMethodChoice, OnlyTwoTurnsTheRevealOff) {
  const ChoiceCase& c = GetParam();
  for (const bool color : {true, false}) {
    SCOPED_TRACE(color ? "colour" : "mono");
    // The instructions page as it waited for its key.
    ScreenRig before(volume1::Profile, color);
    ASSERT_EQ(ShowAll(before).How, Outcome::Stopped);
    ASSERT_EQ(CursorLines(before.Screen()), kHiddenLines);

    ScreenRig rig(volume1::Profile, color);
    rig.Host().RecordPauses();
    rig.Host().TypeAt(kInstructionsKeyMs, "y");
    rig.Host().KeyAt(kAnswerKeyMs, c.Key);
    ASSERT_EQ(ShowAll(rig).How, Outcome::Returned);
    EXPECT_EQ(rig.State().RevealAnswer, c.Reveal);
    EXPECT_FALSE(rig.Con().Keys().KeyWaiting());

    // During the 3.5 s pause the confirmation covers the prompt, in black.
    const auto& shots = rig.Host().Shots();
    ASSERT_FALSE(shots.empty());
    ASSERT_EQ(shots.back().Ms, 3500);
    const TextScreen& confirm = shots.back().Screen;
    const int bg = color ? 2 : 7;
    if (c.Reveal) {
      EXPECT_TRUE(LineAt(confirm, 12, 16,
                         " THE CORRECT ANSWER WILL BE REVEALED ON MISSED QUESTIONS.", Attr(0, bg),
                         69, bg));
      EXPECT_TRUE(BlanksOn(confirm, 11, 11, 16, bg));
    } else {
      EXPECT_TRUE(LineAt(confirm, 14, 16, "THE CORRECT WILL NOT BE REVEALED ON MISSED QUESTIONS!",
                         Attr(0, bg), 69, bg));
      EXPECT_TRUE(BlanksOn(confirm, 11, 13, 16, bg));
    }

    // The box is gone: the instructions page exactly back, shadow cells too,
    // the cursor where it was and hidden again.
    const TextScreen& s = rig.Screen();
    EXPECT_TRUE(SameOutside(s, before.Screen()));
    EXPECT_EQ(s.CursorX(), before.Screen().CursorX());
    EXPECT_EQ(s.CursorY(), before.Screen().CursorY());
    EXPECT_EQ(CursorLines(s), kHiddenLines);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AnswerMethodChoice,
    ::testing::Values(ChoiceCase{"Two", KeyEvent::Char('2'), false},
                      ChoiceCase{"One", KeyEvent::Char('1'), true},
                      ChoiceCase{"Three", KeyEvent::Char('3'), true},
                      ChoiceCase{"Enter", KeyEvent::Char('\r'), true},
                      ChoiceCase{"Esc", KeyEvent::Char(27), true},
                      ChoiceCase{"Letter", KeyEvent::Char('n'), true},
                      // Read as 27; its scan code 50 ("2") goes to the discard.
                      ChoiceCase{"ExtendedScanIsTwo", KeyEvent::Scan(scan::kAltM), true},
                      ChoiceCase{"F1", KeyEvent::Scan(scan::kF1), true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AnswerMethod, KeyTypedDuringTheGrowthIsDiscarded) {
  ScreenRig rig(volume1::Profile);
  rig.Host().TypeAt(kInstructionsKeyMs, "y");
  rig.Host().TypeAt(kInstructionsKeyMs + 90 + 2 * WindowKit::kGrowStepMs, "2");
  rig.Host().TypeAt(kAnswerKeyMs, "x");
  ASSERT_EQ(ShowAll(rig).How, Outcome::Returned);
  EXPECT_TRUE(rig.State().RevealAnswer);
  EXPECT_EQ(rig.State().LastKey, 'x');
}

}  // namespace
}  // namespace quorble::testing
