#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/console/scan_codes.h"
#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

// The waits of one turn with keys arriving on the virtual clock while the
// clicks and result sounds play: which wait discards the keys typed before
// it, which reads them, and which discards the keys behind the one it takes.
struct WaitCase {
  const char* Name;
  std::vector<std::pair<int, KeyEvent>> Keys;  // ms after the answer wait starts
  int Credits;                                 // before the answer
  Outcome::Kind How;
  int Clicks;
  int ChosenSlot;  // 0: none chosen
  int LastKey;
  bool OnEndScreen;  // stopped at the end screen's key
  friend void PrintTo(const WaitCase& k, std::ostream* os) { *os << k.Name; }
};

KeyEvent C(char c) { return KeyEvent::Char(static_cast<std::uint8_t>(c)); }

// Question 30, right answer "2". The answer wait's first pass ends at 15 ms,
// its second at 30 ms; each click lasts 90 ms, the rising run 110 ms and the
// falling buzz 1575 ms.
const WaitCase kWaits[] = {
    {"AnswerWaitDiscardsTheKeysTypedBeforeIt",
     {{0, C('2')}, {20, C('1')}},
     20,
     Outcome::Stopped,
     1,
     1,
     '1',
     false},
    // "q" read at 30 ms, its click until 120 ms; "y" came at 50 ms.
    {"QuitQuestionReadsAKeyTypedDuringTheEchoClick",
     {{20, C('q')}, {50, C('y')}},
     20,
     Outcome::Stopped,
     2,
     0,
     'y',
     true},
    // The click after "y" lasts until 210 ms; the blank came at 150 ms.
    {"EndScreenReadsAKeyTypedDuringTheQuitClick",
     {{20, C('q')}, {50, C('y')}, {150, C(' ')}},
     20,
     Outcome::Stopped,
     3,
     0,
     ' ',
     false},
    // The quit question takes "n" alone; the new wait discards the "2".
    {"KeysBehindTheQuitAnswerGoToTheNewWaitsDiscard",
     {{20, C('q')}, {50, C('n')}, {50, C('2')}},
     20,
     Outcome::Stopped,
     2,
     0,
     '2',
     false},
    // The rising run plays from 120 to 230 ms.
    {"ContinueReadsAKeyTypedDuringTheSoundAndDiscardsTheRest",
     {{20, C('2')}, {150, C('a')}, {150, C('b')}},
     20,
     Outcome::Returned,
     2,
     2,
     'b',
     false},
    {"ContinueTakesAnExtendedKeyWhole",
     {{20, C('1')}, {500, KeyEvent::Scan(scan::kF1)}},
     20,
     Outcome::Returned,
     2,
     1,
     scan::kF1,
     false},
    // The last credit goes: the discard behind the continue key comes before
    // the end screen, so the "z" does not leave it.
    {"AfterTheLastCreditTheEndScreenWaitsForAFreshKey",
     {{20, C('1')}, {500, C(' ')}, {500, C('z')}},
     1,
     Outcome::Stopped,
     2,
     1,
     'z',
     true},
};

int Clicks(const std::vector<HeadlessHost::ToneChange>& tones) {
  int n = 0;
  for (std::size_t i = 0; i + 1 < tones.size(); ++i) {
    n += tones[i].Hertz == 350 && tones[i + 1].Hertz == 0 &&
         tones[i + 1].AtMicros - tones[i].AtMicros == 40'000;
  }
  return n;
}

class KeyWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(KeyWait, DiscardsAndReadsWhereItShould) {
  const WaitCase& k = GetParam();
  QuizRig rig;
  rig.StartLoop();
  rig.G().Credits = static_cast<std::int16_t>(k.Credits);
  rig.Show(30);
  rig.G().ChosenSlot = 0;
  const std::int64_t start = rig.host.NowMs();
  for (const auto& [ms, key] : k.Keys) rig.host.KeyAt(start + ms, key);

  const Outcome out = rig.Answer();
  EXPECT_EQ(out.How, k.How);
  EXPECT_EQ(Clicks(rig.host.Tones()), k.Clicks);
  EXPECT_EQ(rig.G().ChosenSlot, k.ChosenSlot);
  EXPECT_EQ(rig.G().LastKey, k.LastKey);
  EXPECT_FALSE(rig.con.Keys().KeyWaiting()) << "every key taken or discarded";
  EXPECT_EQ(RowBytes(rig.S(), 22, 26, 55) == "< Press any key to end game. >", k.OnEndScreen);
}

INSTANTIATE_TEST_SUITE_P(Turns, KeyWait, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quorble::testing
