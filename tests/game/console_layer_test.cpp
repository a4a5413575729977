/*
 * Checks the small console helpers the quiz is built on: colours, border, cursor shape, keyboard
 * discard, click and the random colour pick. Most tests call one helper on a new rig without
 * starting the game loop, then read the screen, clock, tones or state it left. Where colour and
 * monochrome differ, the same call is made on both.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/console/scan_codes.h"
#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

using Tones = std::vector<HeadlessHost::ToneChange>;

TEST(ColourPairs, PickTheValueOfTheScreenKind) {
  struct Case {
    bool Color;
    int C, M;
    std::uint8_t WantFg;  // attribute bits of the text colour and blink
  };
  // Values from 16 up blink: 25 is 16 + 9 and becomes 0x80 + 9 = 0x89, while 16 alone is blinking
  // black, 0x80.
  for (const Case& k :
       {Case{true, 25, 16, 0x89}, Case{false, 25, 16, 0x80}, Case{true, 31, 31, 0x8F},
        Case{false, 31, 31, 0x8F}, Case{true, 14, 9, 0x0E}, Case{false, 14, 9, 0x09}}) {
    QuizRig rig({.ColorScreen = k.Color});
    // Set first, so the check at the end can show that changing the foreground leaves the
    // background bits alone.
    rig.quiz.SetBackground(4, 7);
    rig.quiz.SetForeground(k.C, k.M);
    EXPECT_EQ(rig.S().Attr() & 0x8F, k.WantFg) << k.C << "/" << k.M << " colour " << k.Color;
    EXPECT_EQ((rig.S().Attr() >> 4) & 7, k.Color ? 4 : 7) << "background kept";
  }
}

TEST(BorderColour, OnlyOnAColourScreen) {
  QuizRig colour({.ColorScreen = true});
  colour.quiz.SetBorderColor(5);
  EXPECT_EQ(colour.S().Border(), 5);

  QuizRig mono({.ColorScreen = false});
  // Set past the quiz layer to a value other than 5, so an ignored call shows as 3.
  mono.con.VideoSetBorder(3);
  mono.quiz.SetBorderColor(5);
  EXPECT_EQ(mono.S().Border(), 3);
}

TEST(CursorShape, OneShapePerKindAndScreen) {
  struct Case {
    CursorKind Kind;
    bool Color;
    int Start, End;
  };
  // A start of 0x20 sets the bit that switches the text cursor off; the other pairs are first and
  // last scan line.
  for (const Case& k :
       {Case{CursorKind::NormalCursor, true, 7, 7}, Case{CursorKind::NormalCursor, false, 12, 13},
        Case{CursorKind::BlockCursor, true, 0, 8}, Case{CursorKind::BlockCursor, false, 0, 14},
        Case{CursorKind::HiddenCursor, true, 0x20, 0},
        Case{CursorKind::HiddenCursor, false, 0x20, 0}}) {
    QuizRig rig({.ColorScreen = k.Color});
    rig.quiz.SetCursorShape(k.Kind);
    EXPECT_EQ(rig.S().CursorStart(), k.Start) << int(k.Kind) << " colour " << k.Color;
    EXPECT_EQ(rig.S().CursorEnd(), k.End) << int(k.Kind) << " colour " << k.Color;
  }
}

TEST(FlushKeyboard, KeepsTheLastDiscardedKey) {
  QuizRig rig;
  rig.G().LastKey = 'z';
  rig.quiz.FlushKeyboard();
  EXPECT_EQ(rig.G().LastKey, 'z') << "nothing waiting: unchanged";

  rig.host.Type("abc");
  rig.quiz.FlushKeyboard();
  EXPECT_EQ(rig.G().LastKey, 'c');
  EXPECT_FALSE(rig.con.KeyPressed());

  // An extended key arrives as two codes, 0 and then its scan code, so the last one discarded is
  // 59.
  rig.host.Extended(scan::kF1);
  rig.quiz.FlushKeyboard();
  EXPECT_EQ(rig.G().LastKey, 59);
  EXPECT_FALSE(rig.con.KeyPressed());
}

TEST(Click, NinetyMillisecondsWithSoundOnly) {
  QuizRig on({.SoundOn = true});
  on.quiz.Click();
  // 40 ms of tone and then 50 ms of silence make the 90 ms. Times count from 0 because nothing has
  // run on this rig yet.
  EXPECT_EQ(on.host.Tones(), (Tones{{0, 350}, {40'000, 0}}));
  EXPECT_EQ(on.host.NowMs(), 90);

  QuizRig off({.SoundOn = false});
  off.quiz.Click();
  EXPECT_TRUE(off.host.Tones().empty());
  EXPECT_EQ(off.host.NowMicros(), 0);
}

TEST(PickRandomColor, AvoidsTheLastFourAndTheGreys) {
  for (std::uint32_t seed : {0u, 1u, 77u, 123456789u, 0xFFFFFFFFu}) {
    QuizRig rig;
    rig.quiz.NewGame();
    // Seeded after NewGame(), so draws made there cannot change the sequence under test.
    rig.con.Generator().SetSeed(seed);
    std::vector<int> picks;
    for (int i = 0; i < 200; ++i) picks.push_back(rig.quiz.PickRandomColor());
    // The history a new game starts with counts as earlier picks: 1 is barred from the first pick
    // and 15 from the first four.
    EXPECT_NE(picks[0], 1) << seed;
    for (int i = 0; i < 4; ++i) EXPECT_NE(picks[static_cast<std::size_t>(i)], 15) << seed;
    for (std::size_t i = 0; i < picks.size(); ++i) {
      EXPECT_TRUE(picks[i] != 0 && picks[i] != 7 && picks[i] != 8) << picks[i];
      // Any five picks in a row must differ, which is the same as each avoiding the four before
      // it. The last full window starts at pick 195.
      if (i + 5 <= picks.size()) {
        const std::set<int> five(picks.begin() + static_cast<std::ptrdiff_t>(i),
                                 picks.begin() + static_cast<std::ptrdiff_t>(i + 5));
        EXPECT_EQ(five.size(), 5u) << "seed " << seed << " from pick " << i;
      }
    }
    const auto& h = rig.G().ColorHistory;
    // The newest pick is at the front, so index 3 holds the oldest of the four.
    EXPECT_EQ(h[0], picks[199]);
    EXPECT_EQ(h[3], picks[196]);
  }
}

}  // namespace
}  // namespace quorble::testing
