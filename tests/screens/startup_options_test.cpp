/*
 * Runs the two opening questions, colour or monochrome and sound on or off, on a headless host and
 * checks the screen, cursor, border, settings and tones they leave. Keys are scheduled before Ask
 * starts the run. A run that lacks an answer ends as Stopped at the waiting question, so its
 * screen can be examined, while one with both answers ends as Returned. Keys waiting behind the
 * colour answer are discarded, so the sound key must be timed to come later.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/console/scan_codes.h"
#include "engine/game/publisher_texts.h"
#include "tests/screens/screen_rig.h"
#include "volumes/volume1/volume.h"
#include "volumes/volume10/volume.h"

namespace quorble::testing {
namespace {

// The last letter of each prompt is the default, and the cursor waits on it: 28 characters from
// column 26 put it in column 53, and the 29 of the sound question in column 54.
constexpr std::string_view kColorQuestion = "Color or Monochrome (C/M)? C";
constexpr std::string_view kSoundQuestion = "Do you want sound ON (Y/N)? Y";

Outcome Ask(ScreenRig& rig) {
  return rig.Run([](Quiz& q) { q.AskStartupOptions(); });
}

TEST(StartupOptions, ColourQuestionWaitsOnItsDefaultLetter) {
  ScreenRig rig(volume1::Profile);
  ASSERT_EQ(Ask(rig).How, Outcome::Stopped);
  const TextScreen& s = rig.Screen();
  EXPECT_TRUE(LineAt(s, 29, 2, "QUORBLEQUIZ - VOLUME I", Attr(15, 0), 80, 0));
  EXPECT_TRUE(LineAt(s, 26, 10, kColorQuestion, Attr(9, 0), 80, 0));
  EXPECT_EQ(s.CursorX(), 53);
  EXPECT_EQ(s.CursorY(), 10);
  EXPECT_EQ(CursorLines(s), (std::array<int, 2>{0, 8}));  // block
  EXPECT_EQ(s.Border(), 4);
  for (int y : {1, 3, 9, 11, 14, 23, 24, 25}) EXPECT_TRUE(BlanksOn(s, 1, 80, y, 0)) << y;
}

TEST(StartupOptions, OrderedEditionShowsTheNoticeWithoutScrolling) {
  ScreenRig rig(volume10::Profile);
  ASSERT_EQ(Ask(rig).How, Outcome::Stopped);
  const TextScreen& s = rig.Screen();
  // A line break after the notice on row 25 would scroll the page and take the title off row 2.
  EXPECT_TRUE(LineAt(s, 29, 2, "QUORBLEQUIZ - VOLUME 10", Attr(15, 0), 80, 0));
  const int lengths[] = {77, 73, 69};
  const int indents[] = {4, 8, 13};
  for (int i = 0; i < 3; ++i) {
    const int y = 23 + i;
    const std::string_view line = kDistributionNotice[static_cast<std::size_t>(i)];
    ASSERT_EQ(static_cast<int>(line.size()), lengths[i]);
    EXPECT_EQ(line.find_first_not_of(' '), static_cast<std::size_t>(indents[i]));
    EXPECT_TRUE(LineAt(s, 1, y, line, Attr(7, 0), 80, 0)) << y;
  }
  EXPECT_NE(RowBytes(s, 25).find("VOLUME I "), std::string::npos);
  EXPECT_TRUE(LineAt(s, 26, 10, kColorQuestion, Attr(9, 0), 80, 0));
}

struct AnswerCase {
  const char* Name;
  KeyEvent ColorKey;
  KeyEvent SoundKey;
  bool Color;
  bool Sound;
};

class StartupAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(StartupAnswers, SetTheScreenAndTheSound) {
  const AnswerCase& c = GetParam();
  ScreenRig rig(volume1::Profile);
  // Five milliseconds apart, so that the discard behind the colour answer is over before the sound
  // key arrives.
  rig.Host().KeyAt(5, c.ColorKey);
  rig.Host().KeyAt(10, c.SoundKey);
  ASSERT_EQ(Ask(rig).How, Outcome::Returned);
  EXPECT_EQ(rig.State().ColorScreen, c.Color);
  EXPECT_EQ(rig.State().SoundOn, c.Sound);
  const TextScreen& s = rig.Screen();
  for (int y = 1; y <= 25; ++y) ASSERT_TRUE(BlanksOn(s, 1, 80, y, 0)) << y;
  EXPECT_EQ(s.Attr(), Attr(9, 0));
  EXPECT_EQ(CursorLines(s), kHiddenLines);
  // A monochrome answer leaves the red border: the request is not sent.
  EXPECT_EQ(s.Border(), c.Color ? 0 : 4);
  // The click follows the sound answer only.
  if (c.Sound) {
    ASSERT_EQ(rig.Host().Tones().size(), 2u);
    EXPECT_EQ(rig.Host().Tones()[0].Hertz, 350);
  } else {
    // Not even a stop is recorded, unlike the banner's prompt tone with the sound off.
    EXPECT_TRUE(rig.Host().Tones().empty());
  }
  EXPECT_FALSE(rig.Con().Keys().KeyWaiting());
}

// In these cases only M turns colour off and only N turns sound off, in either letter case; the
// other keys take the default.
INSTANTIATE_TEST_SUITE_P(
    Keys, StartupAnswers,
    ::testing::Values(AnswerCase{"LowerM", KeyEvent::Char('m'), KeyEvent::Char('y'), false, true},
                      AnswerCase{"UpperM", KeyEvent::Char('M'), KeyEvent::Char('n'), false, false},
                      AnswerCase{"UpperN", KeyEvent::Char('c'), KeyEvent::Char('N'), true, false},
                      AnswerCase{"Enter", KeyEvent::Char('\r'), KeyEvent::Char('\r'), true, true},
                      AnswerCase{"Esc", KeyEvent::Char(27), KeyEvent::Char(27), true, true},
                      AnswerCase{"Blank", KeyEvent::Char(' '), KeyEvent::Char('Y'), true, true},
                      AnswerCase{"Digits", KeyEvent::Char('1'), KeyEvent::Char('0'), true, true},
                      // An extended key answers 27; its scan code (here Alt-M, Alt-N) is discarded.
                      AnswerCase{"Extended", KeyEvent::Scan(scan::kAltM),
                                 KeyEvent::Scan(scan::kAltN), true, true},
                      AnswerCase{"ExtendedScanIsM", KeyEvent::Scan('m'), KeyEvent::Scan('n'), true,
                                 true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StartupOptions, SecondKeyTypedQuicklyDoesNotAnswerTheSoundQuestion) {
  ScreenRig rig(volume1::Profile);
  // Both keys arrive together: the m answers, and the n must not count as the sound answer.
  rig.Host().TypeAt(5, "mn");
  ASSERT_EQ(Ask(rig).How, Outcome::Stopped);  // waits for the sound answer
  EXPECT_FALSE(rig.State().ColorScreen);
  EXPECT_EQ(rig.State().LastKey, 'n');  // discarded behind the answer
  const TextScreen& s = rig.Screen();
  // The colour question is erased in the colours it was written in.
  EXPECT_TRUE(BlankAt(s, 26, 55, 10, Attr(9, 0)));
  EXPECT_TRUE(LineAt(s, 26, 14, kSoundQuestion, Attr(9, 0), 80, 0));
  EXPECT_EQ(s.CursorX(), 54);
  EXPECT_EQ(s.CursorY(), 14);
  // Still the colour screen's block cursor, taken before the answer.
  EXPECT_EQ(CursorLines(s), (std::array<int, 2>{0, 8}));
}

TEST(StartupOptions, KeyPressedBeforeTheQuestionIsDiscarded) {
  ScreenRig rig(volume1::Profile);
  rig.Host().Type("m");  // already waiting when the title is written
  // The x answers with the default, so ColorScreen stays true; had the early m been the answer, it
  // would be false.
  rig.Host().TypeAt(5, "xn");
  ASSERT_EQ(Ask(rig).How, Outcome::Stopped);
  EXPECT_TRUE(rig.State().ColorScreen);
  EXPECT_EQ(rig.State().LastKey, 'n');
}

TEST(StartupOptions, PollingWaitsAdvanceTheGenerator) {
  // Two runs that differ only in how long the player took.
  auto seedAfter = [](int ms) {
    ScreenRig rig(volume1::Profile);
    rig.Host().TypeAt(ms, "c");
    // The second key keeps its distance of 5 ms from the first, so only the wait at the colour
    // question changes length.
    rig.Host().TypeAt(ms + 5, "y");
    // EXPECT, since an ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(Ask(rig).How, Outcome::Returned);
    return rig.Con().Generator().Seed();
  };
  EXPECT_NE(seedAfter(5), seedAfter(6));
}

}  // namespace
}  // namespace quorble::testing
