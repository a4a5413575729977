/*
 * Checks what follows an answer: the box with the right answer, the cursor, and the exact tones
 * and pauses of the sounds. A Turn plays one answer in its constructor and keeps a copy of the
 * screen from just before the key, so tests can compare after with before. Without the continue
 * key the turn stops while the result is still showing; with it the turn can return, and the
 * restored screen is checked. The sound tests cut one run out of the host's tone log and check it
 * against the virtual clock.
 */
#include <gtest/gtest.h>

#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

using Tone = HeadlessHost::ToneChange;

// Question 30 (right answer "Answer 30-2") answered with the key given.
struct Turn {
  explicit Turn(RigOptions options, const char* key, bool pressContinue, bool reveal = true)
      : rig(options) {
    rig.StartLoop();
    rig.G().RevealAnswer = reveal;
    rig.Show(30);
    // A marker shape, unlike the hidden shape 0x20 to 0, so a test can tell a hidden cursor from
    // one left alone.
    rig.con.VideoSetCursorShape(6, 7);
    // Copied after the question is drawn and before any key, so a later difference comes from the
    // answer.
    before = rig.S();
    rig.host.Press(key);
    if (pressContinue) rig.host.Press(" ");
    outcome = rig.Answer();
  }
  // Compares character and attribute in all 80 columns, with both end rows included. Rows and
  // columns count from 1.
  bool RowsUnchanged(int from, int to) const {
    for (int y = from; y <= to; ++y) {
      for (int x = 1; x <= 80; ++x) {
        if (rig.S().At(x, y) != before.At(x, y)) return false;
      }
    }
    return true;
  }
  QuizRig rig;
  TextScreen before;
  Outcome outcome;
};

TEST(RevealBox, ShowsTheRightAnswerInColourAndMonochrome) {
  for (bool colour : {true, false}) {
    Turn t({.ColorScreen = colour}, "1", false);
    ASSERT_EQ(t.outcome.How, Outcome::Stopped);
    const TextScreen& s = t.rig.S();
    const std::uint8_t frame = colour ? Attr(15, 4) : Attr(0, 7);
    const std::uint8_t answer = colour ? Attr(14, 4) : Attr(0, 7);
    // The top row fills all 80 columns: 29 cells of corner and line, 20 of title from column 30,
    // and 31 of line and corner from column 50.
    EXPECT_TRUE(TextAt(s, 1, 23, "\xDA" + std::string(28, '\xC4'), frame));
    EXPECT_TRUE(TextAt(s, 30, 23, " THE CORRECT ANSWER ", frame));
    EXPECT_TRUE(TextAt(s, 50, 23, std::string(30, '\xC4') + "\xBF", frame));
    EXPECT_TRUE(TextAt(s, 1, 24, "\xB3" + std::string(33, ' '), frame));
    // Centred on its 11 characters: 40 - 11 / 2 = 35.
    EXPECT_TRUE(TextAt(s, 35, 24, "Answer 30-2", answer));
    EXPECT_TRUE(TextAt(s, 46, 24, std::string(34, ' ') + "\xB3", frame));
    EXPECT_TRUE(TextAt(s, 1, 25, "\xC0" + std::string(78, '\xC4') + "\xD9", frame));
    // The box fills column 80 of row 25, where an ordinary console write would scroll the screen
    // up and so change row 1.
    EXPECT_TRUE(t.RowsUnchanged(1, 1)) << "nothing scrolled";
  }
}

TEST(RevealBox, RowsRestoredAfterTheContinueKeyWithTheCursorHidden) {
  for (bool colour : {true, false}) {
    Turn t({.ColorScreen = colour}, "3", true);
    ASSERT_EQ(t.outcome.How, Outcome::Returned);
    EXPECT_TRUE(t.RowsUnchanged(23, 25)) << "colour " << colour;
    // Restored rows alone would not show that the window was closed, so the open count is checked
    // as well.
    EXPECT_EQ(t.rig.quiz.Kit().OpenWindows(), 0);
    EXPECT_EQ(t.rig.S().CursorStart(), 0x20);
    EXPECT_EQ(t.rig.S().CursorEnd(), 0);
  }
}

TEST(RevealBox, WithoutTheRevealNoBoxButTheCursorIsHiddenAgain) {
  for (const char* key : {"1", "2"}) {
    Turn t({}, key, true, /*reveal=*/false);
    ASSERT_EQ(t.outcome.How, Outcome::Returned);
    EXPECT_TRUE(t.RowsUnchanged(23, 25));
    EXPECT_EQ(t.rig.S().CursorStart(), 0x20) << key;
  }
  Turn right({}, "2", true);
  EXPECT_TRUE(right.RowsUnchanged(23, 25)) << "a right answer opens no box";
  EXPECT_EQ(right.rig.S().CursorStart(), 0x20);
}

TEST(RevealBox, OrderedEditionNeverShowsItNorTouchesTheCursor) {
  Turn t({.Edition = Edition::OrderedEdition}, "1", false);
  ASSERT_EQ(t.outcome.How, Outcome::Stopped);
  EXPECT_TRUE(t.RowsUnchanged(23, 25));
  Turn done({.Edition = Edition::OrderedEdition}, "1", true);
  ASSERT_EQ(done.outcome.How, Outcome::Returned);
  EXPECT_EQ(done.rig.S().CursorStart(), 6);
  EXPECT_EQ(done.rig.S().CursorEnd(), 7);
}

// The tones from the first of the given frequency up to the stop that follows.
std::vector<Tone> RunFrom(const std::vector<Tone>& log, int hertz) {
  // Starting at the wanted frequency skips the 350 Hz clicks logged earlier. A frequency that is
  // not in the log gives an empty run.
  auto it = std::find_if(log.begin(), log.end(), [&](const Tone& t) { return t.Hertz == hertz; });
  std::vector<Tone> run;
  for (; it != log.end(); ++it) {
    run.push_back(*it);
    // The stop itself is kept as the last entry, so callers can check when the sound ended.
    if (it->Hertz == 0) break;
  }
  return run;
}

TEST(ResultSound, RisingRunOf110Milliseconds) {
  Turn t({}, "2", true);
  const auto run = RunFrom(t.rig.host.Tones(), 41);
  const std::int64_t t0 = run.at(0).AtMicros;
  std::vector<Tone> want;
  std::int64_t at = t0;
  for (int hz : {41, 72, 114, 170, 243, 333, 443, 576, 732, 914, 1125}) {
    want.push_back({at, hz});
    // want already holds the tone just added, so the pauses are 5 ms after the first, 6 after the
    // second and so on to 15 after the eleventh, 110 ms in all.
    at += (5 + static_cast<std::int64_t>(want.size()) - 1) * 1000;
  }
  want.push_back({t0 + 110'000, 0});
  EXPECT_EQ(run, want);
}

TEST(ResultSound, FallingBuzzOf1575Milliseconds) {
  Turn t({}, "1", true);
  const auto run = RunFrom(t.rig.host.Tones(), 500);
  // front() and back() need at least one entry, so the test ends here if 500 Hz was not sounded.
  ASSERT_FALSE(run.empty());
  const std::int64_t t0 = run.front().AtMicros;
  EXPECT_EQ(run.back(), (Tone{t0 + 1'575'000, 0}));
  std::vector<int> want;
  for (int i = 25; i >= 1; --i) {
    for (int j = 20; j >= 1; --j) {
      // The run opens at 25 * 20 = 500. With i = 2 it gets down to 2 * 10 = 20 and adds nothing
      // for j = 9 to 1; i = 1 gives just 20 and 19.
      if (i * j > 18) want.push_back(i * j);  // lower ones leave the last tone sounding
    }
  }
  std::vector<int> got;
  // Leaves out the closing stop. Written as n + 1 < size because size - 1 would wrap on an empty
  // run.
  for (std::size_t n = 0; n + 1 < run.size(); ++n) got.push_back(run[n].Hertz);
  EXPECT_EQ(got, want);
  EXPECT_EQ(run[1].AtMicros - t0, 6'000) << "j = 20 pauses 6 ms";
}

TEST(RefusalSweep, FallsFrom1000To20HzAtOnce) {
  Turn t({}, "x", false);
  const auto run = RunFrom(t.rig.host.Tones(), 1000);
  // 1000 down to 20 in steps of 2 is 980 / 2 + 1 = 491 tones, and the stop makes 492.
  ASSERT_EQ(run.size(), 492u);
  for (std::size_t n = 0; n < 491; ++n) {
    EXPECT_EQ(run[n].Hertz, 1000 - 2 * static_cast<int>(n));
    EXPECT_EQ(run[n].AtMicros, run[0].AtMicros) << "no pause of its own";
  }
  EXPECT_EQ(run.back(), (Tone{run[0].AtMicros, 0}));
}

TEST(Sound, OffMeansNoToneAndNoTimeButTheStopsStill) {
  std::int64_t elapsed[2];
  for (bool sound : {false, true}) {
    QuizRig rig({.SoundOn = sound});
    rig.StartLoop();
    rig.Show(30);
    // x brings the refusal sweep, 1 is a wrong answer and brings the buzz, and the blank is the
    // continue key.
    rig.host.Press("x");
    rig.host.Press("1");
    rig.host.Press(" ");
    const std::int64_t start = rig.host.NowMicros();
    ASSERT_EQ(rig.Answer().How, Outcome::Returned);
    // The bool is the index: 0 holds the silent run, 1 the run with sound.
    elapsed[sound] = rig.host.NowMicros() - start;
    if (!sound) {
      // Just two entries, so with the sound off a click does not log even its stop.
      ASSERT_EQ(rig.host.Tones().size(), 2u) << "the sweep's stop and the buzz's stop";
      EXPECT_EQ(rig.host.Tones()[0].Hertz, 0);
      EXPECT_EQ(rig.host.Tones()[1].Hertz, 0);
    }
  }
  EXPECT_EQ(elapsed[0], 3 * 15'000) << "only the animation's passes take time";
  // Taking the silent run away leaves 1,755 ms of sound. The clicks belong to 1 and the blank; the
  // refused x adds no time.
  EXPECT_EQ(elapsed[1] - elapsed[0], (90 + 1575 + 90) * 1000) << "click, buzz, click";
}

}  // namespace
}  // namespace quorble::testing
