/*
 * Tests the title banner: its drawings, the colours picked for them, and the cycle that repeats
 * until a key is found waiting. Apart from the comparison of the drawings, the tests prepare a
 * key, run ShowBanner until the discard behind the banner stops it, and then read the screen, the
 * colour history or the recorded tones. The moment the key arrives decides how much has been
 * drawn. StopAfter has to come before the run, and the timing tests also make key tests free, so
 * that a tone's time follows from its cycle number and the prompts before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/scan_codes.h"
#include "engine/game/banner_letters.h"
#include "tests/screens/screen_rig.h"
#include "volumes/volume1/volume.h"
#include "volumes/volume10/volume.h"
#include "volumes/volume2/volume.h"
#include "volumes/volume5/volume.h"
#include "volumes/volume8/volume.h"

namespace quorble::testing {
namespace {

constexpr std::string_view kPublisher = "Ombrix Software Production's";

// A new game comes first, then the title routine. The callers set StopAfter(1), so the run ends in
// the discard that acknowledges the banner's key; with the default of three fruitless tests it
// could go on past the banner.
Outcome ShowBanner(ScreenRig& rig) {
  return rig.Run([](Quiz& q) {
    q.NewGame();
    q.ShowTitleAndInstructions();
  });
}

// 219, 220 and 223 as the test reads them.
std::string Blocks(std::string_view art) {
  std::string s(art);
  for (char& c : s) {
    if (c == '#') c = static_cast<char>(219);
    if (c == '_') c = static_cast<char>(220);
    if (c == '^') c = static_cast<char>(223);
  }
  return s;
}

TEST(TitleBanner, KeyDuringBlockOneLeavesTheRestOfTheCycleUnwritten) {
  ScreenRig rig(volume1::Profile);
  rig.Host().StopAfter(1);  // stop in the discard behind the banner
  rig.Host().Type("x");     // waiting when the first test comes, after block 1
  ASSERT_EQ(ShowBanner(rig).How, Outcome::Stopped);
  const TextScreen& s = rig.Screen();
  // The newest pick stands first and pushes the older ones back. The border is picked before the
  // blocks, so its index equals the number of blocks drawn: 1 here, 2 after the second block and 3
  // after a whole cycle.
  const auto& history = rig.State().ColorHistory;
  EXPECT_EQ(s.Mode(), TextMode::CO80);
  EXPECT_EQ(s.Border(), history[1]);
  EXPECT_TRUE(LineAt(s, 26, 2, kPublisher, Attr(14, 0), 80, 0));
  for (int i = 0; i < 7; ++i) {
    const std::string_view row = BannerBlock1()[static_cast<std::size_t>(i)];
    EXPECT_TRUE(LineAt(s, 1, 4 + i, row, Attr(history[0], 0), 80, 0));
  }
  for (int y = 11; y <= 25; ++y) EXPECT_TRUE(BlanksOn(s, 1, 80, y, 0)) << y;
  EXPECT_EQ(CursorLines(s), kHiddenLines);
  // The key was not read as anything: the acknowledgement discarded it.
  EXPECT_EQ(rig.State().LastKey, 'x');
  ASSERT_FALSE(rig.Host().Tones().empty());
  EXPECT_EQ(rig.Host().Tones().front().Hertz, 350);  // the click
}

TEST(TitleBanner, KeyDuringBlockTwoLeavesTheThirdBlockAndTheCreditUnwritten) {
  for (const VolumeProfile* p : {&volume1::Profile, &volume2::Profile}) {
    SCOPED_TRACE(p->VolumeNumber);
    ScreenRig rig(*p);
    rig.Host().SetPollCost(1000);  // each key test takes 1 ms
    rig.Host().StopAfter(1);
    // Not there at the test after block 1 (0 to 1 ms), there at the one after block 2.
    rig.Host().TypeAt(2, "x");
    ASSERT_EQ(ShowBanner(rig).How, Outcome::Stopped);
    const TextScreen& s = rig.Screen();
    const auto& history = rig.State().ColorHistory;  // block 2, block 1, border
    EXPECT_EQ(s.Border(), history[2]);
    for (int i = 0; i < 7; ++i) {
      const auto row = static_cast<std::size_t>(i);
      EXPECT_TRUE(LineAt(s, 1, 4 + i, BannerBlock1()[row], Attr(history[1], 0), 80, 0));
      EXPECT_TRUE(LineAt(s, 1, 12 + i, BannerBlock2()[row], Attr(history[0], 0), 80, 0));
    }
    // Block 2 ends on row 18, so the third block, due from row 20 or 21, and the credit on row 24
    // are absent.
    for (int y = 19; y <= 25; ++y) EXPECT_TRUE(BlanksOn(s, 1, 80, y, 0)) << y;
    EXPECT_EQ(rig.State().LastKey, 'x');
  }
}

// The rows are compared byte for byte, with the left margin and the closing blanks, because the
// page writes them from column 1 as they stand.
TEST(TitleBanner, BlocksAreTheProductNameInTheirGeometry) {
  const std::vector<std::string> block1 = {
      "                ####  ######  ##  ##  ######  #####   ##### ",
      "                      ##  ##  ##  ##  ##  ##  ##  ##  ##  ##",
      "                      ##  ##  ##  ##  ##  ##  ##  ##  ##  ##",
      "                      ##  ##  ##  ##  ##  ##  #####   ##### ",
      "                      ##  ##  ##  ##  ##  ##  ## ##   ##  ##",
      "                      ## ###  ##  ##  ##  ##  ##  ##  ##  ##",
      "                      ####### ######  ######  ##  ##  ##### ",
  };
  const std::vector<std::string> block2 = {
      "           ####  ##      ######  ######  ##  ##  ######  #######",
      "                 ##      ##      ##  ##  ##  ##    ##         ##",
      "                 ##      ##      ##  ##  ##  ##    ##        ## ",
      "                 ##      #####   ##  ##  ##  ##    ##       ##  ",
      "                 ##      ##      ##  ##  ##  ##    ##      ##   ",
      "                 ##      ##      ## ###  ##  ##    ##     ##    ",
      "                 ######  ######  ####### ######  ######  #######",
  };
  const std::vector<std::string> label = {
      "                  #    # _^^^^_ #     #    # #_  _# #^^^^   ^#^",
      "                  ^_  _^ #    # #     #    # # ^^ # #^^^     # ",
      "                   ^__^  ^____^ #____ ^____^ #    # #____   _#_",
  };
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(BannerBlock1()[i], Blocks(block1[i])) << i;
    EXPECT_EQ(BannerBlock2()[i], Blocks(block2[i])) << i;
  }
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(VolumeOneLabel()[i], Blocks(label[i])) << i;
}

// VolumeLine is empty for the shareware cases, which are checked against the three rows of
// VolumeOneLabel instead.
struct BannerCase {
  const char* Name;
  const VolumeProfile* Profile;
  bool Color;
  std::string_view VolumeLine;  // ordered edition, row 21
};

class BannerCycle : public ::testing::TestWithParam<BannerCase> {};

// One whole cycle, ended by a key in its closing pause.
TEST_P(BannerCycle, DrawsEveryRowInPlace) {
  const BannerCase& c = GetParam();
  ScreenRig rig(*c.Profile, c.Color);
  rig.Host().StopAfter(1);
  // Half the pause puts the key after the whole page is drawn and before the key test that ends
  // the cycle: at 400 ms for a pause of 800, at 45 ms for one of 90.
  rig.Host().TypeAt(c.Profile->BannerCyclePause / 2, "x");
  ASSERT_EQ(ShowBanner(rig).How, Outcome::Stopped);
  const TextScreen& s = rig.Screen();
  const auto& history = rig.State().ColorHistory;  // block 3, block 2, block 1, border
  const bool shareware = c.Profile->Edition == Edition::SharewareEdition;
  EXPECT_EQ(s.Mode(), c.Color ? TextMode::CO80 : TextMode::BW80);
  EXPECT_EQ(s.Border(), c.Color ? history[3] : 0);
  EXPECT_TRUE(BlanksOn(s, 1, 80, 1, 0));
  EXPECT_TRUE(LineAt(s, 26, 2, kPublisher, c.Color ? Attr(14, 0) : Attr(9, 0), 80, 0));
  EXPECT_TRUE(BlanksOn(s, 1, 80, 3, 0));
  for (int i = 0; i < 7; ++i) {
    const auto row = static_cast<std::size_t>(i);
    EXPECT_TRUE(LineAt(s, 1, 4 + i, BannerBlock1()[row], Attr(c.Color ? history[2] : 7, 0), 80, 0));
    EXPECT_TRUE(
        LineAt(s, 1, 12 + i, BannerBlock2()[row], Attr(c.Color ? history[1] : 7, 0), 80, 0));
  }
  EXPECT_TRUE(BlanksOn(s, 1, 80, 11, 0));
  EXPECT_TRUE(BlanksOn(s, 1, 80, 19, 0));
  const std::uint8_t third = Attr(c.Color ? history[0] : 7, 0);
  if (shareware) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(
          LineAt(s, 1, 20 + i, VolumeOneLabel()[static_cast<std::size_t>(i)], third, 80, 0));
    }
  } else {
    EXPECT_TRUE(BlanksOn(s, 1, 80, 20, 0));
    EXPECT_TRUE(LineAt(s, 1, 21, c.VolumeLine, third, 80, 0));
    EXPECT_TRUE(BlanksOn(s, 1, 80, 22, 0));
  }
  EXPECT_TRUE(BlanksOn(s, 1, 80, 23, 0));
  // The credit line: 39 characters from column 21, naming the author and the version.
  const std::string credit = RowBytes(s, 24, 21, 59);
  EXPECT_TRUE(AttrsAre(s, 21, 59, 24, c.Color ? Attr(0, 1) : Attr(0, 7)));
  EXPECT_EQ(credit.front(), ' ');
  EXPECT_NE(credit.find("Marlo Quenby"), std::string::npos);
  // Index 26 leaves the last 13 of the 39 characters, so the version's place and the blank after
  // it are fixed too.
  EXPECT_EQ(credit.substr(26), shareware ? " - Version 3 " : " - Version 2 ");
  EXPECT_TRUE(BlanksOn(s, 1, 20, 24, 0));
  EXPECT_TRUE(BlanksOn(s, 60, 80, 24, 0));
  // Before cycle 110 row 25 stays empty.
  EXPECT_TRUE(BlanksOn(s, 1, 80, 25, 0));
  // Four picks, however the screen shows them.
  EXPECT_NE(history, (std::array<std::int16_t, 4>{15, 15, 15, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, BannerCycle,
    ::testing::Values(BannerCase{"Volume1Colour", &volume1::Profile, true, {}},
                      BannerCase{"Volume1Mono", &volume1::Profile, false, {}},
                      BannerCase{"Volume2Colour", &volume2::Profile, true,
                                 "                                --- VOLUME II ---"},
                      BannerCase{"Volume5Mono", &volume5::Profile, false,
                                 "                                 --- VOLUME V ---"},
                      BannerCase{"Volume8Colour", &volume8::Profile, true,
                                 "                               --- VOLUME VIII ---"},
                      BannerCase{"Volume10Mono", &volume10::Profile, false,
                                 "                                 --- VOLUME X ---"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The cycle in which a 400 Hz tone started, from its start time, with the
// host's key tests costing no time: each cycle lasts its pause, each prompt
// adds 99 ms.
std::vector<int> PromptCycles(const std::vector<HeadlessHost::ToneChange>& tones, int pause) {
  std::vector<int> cycles;
  for (const auto& t : tones) {
    if (t.Hertz != 400) continue;
    // Taking off 99 ms for each prompt already counted leaves whole pauses, and cycle 1 starts at
    // 0, hence the 1 added. With a pause of 90, a first tone at 9810 ms gives 9810 / 90 + 1 = 110;
    // a second at 19809 ms gives (19809 - 99) / 90 + 1 = 220.
    const std::int64_t ms = t.AtMicros / 1000 - 99 * static_cast<std::int64_t>(cycles.size());
    cycles.push_back(static_cast<int>(ms / pause) + 1);
  }
  return cycles;
}

// Start of cycle n (counted from 1) of a banner begun at time 0, with
// `prompts` prompts before it.
std::int64_t CycleStartMs(int n, int pause, int prompts) {
  // Cycle 112 with a pause of 90 and one prompt before it starts at 111 * 90 + 99 = 10089 ms.
  return std::int64_t{n - 1} * pause + 99 * prompts;
}

TEST(TitleBanner, PromptAndToneComeOnCycle110) {
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    ScreenRig rig(volume1::Profile, true, sound);
    rig.Host().SetPollCost(0);
    rig.Host().StopAfter(1);
    const std::int64_t start = CycleStartMs(110, 800, 0);
    // The cycle starts at 109 * 800 = 87200 ms, the tone lasts 99 ms, and the key comes at 87699,
    // halfway through the pause. It is seen only when the pause is over, so the click is due at
    // 88099.
    rig.Host().TypeAt(start + 99 + 400, "x");
    ASSERT_EQ(ShowBanner(rig).How, Outcome::Stopped);
    std::vector<HeadlessHost::ToneChange> expected = {{start * 1000, 400},
                                                      {(start + 99) * 1000, 0}};
    if (!sound) expected.erase(expected.begin());  // the stop is issued all the same
    if (sound) expected.push_back({(start + 99 + 800) * 1000, 350});  // the click
    auto tones = rig.Host().Tones();
    // Later changes are cut off. The smaller size is used so that a list that is too short stays
    // short and fails the comparison.
    tones.resize(std::min(tones.size(), expected.size()));
    EXPECT_EQ(tones, expected);
    // The 18 characters of the prompt take columns 32 to 49, hence the blanks on either side.
    EXPECT_TRUE(TextAt(rig.Screen(), 32, 25, "< Press any key. >", Attr(31, 0)));
    EXPECT_TRUE(BlanksOn(rig.Screen(), 1, 31, 25, 0));
    EXPECT_TRUE(BlanksOn(rig.Screen(), 50, 80, 25, 0));
  }
}

TEST(TitleBanner, KeyDuringThePromptToneWaitsForTheEndOfTheCycle) {
  ScreenRig rig(volume2::Profile);
  rig.Host().SetPollCost(0);
  rig.Host().StopAfter(1);
  const std::int64_t start = CycleStartMs(110, 90, 0);
  // Here the key comes at 9860 ms, inside the tone that runs from 9810 to 9909. Neither the tone
  // nor the pause is cut short: the click follows at 9999.
  rig.Host().TypeAt(start + 50, "x");
  ASSERT_EQ(ShowBanner(rig).How, Outcome::Stopped);
  const std::vector<HeadlessHost::ToneChange> expected = {
      {start * 1000, 400}, {(start + 99) * 1000, 0}, {(start + 99 + 90) * 1000, 350}};
  auto tones = rig.Host().Tones();
  tones.resize(3);
  EXPECT_EQ(tones, expected);
}

TEST(TitleBanner, PromptStaysThroughTheCyclesAfterIt) {
  ScreenRig rig(volume2::Profile);
  rig.Host().SetPollCost(0);
  rig.Host().StopAfter(1);
  rig.Host().TypeAt(CycleStartMs(112, 90, 1) + 45, "x");  // in cycle 112's pause
  ASSERT_EQ(ShowBanner(rig).How, Outcome::Stopped);
  // Cycles 111 and 112 pass without a second tone, though the prompt stays on row 25.
  EXPECT_EQ(PromptCycles(rig.Host().Tones(), 90), std::vector<int>{110});
  EXPECT_TRUE(TextAt(rig.Screen(), 32, 25, "< Press any key. >", Attr(31, 0)));
  EXPECT_TRUE(LineAt(rig.Screen(), 26, 2, kPublisher, Attr(14, 0), 80, 0));
}

TEST(TitleBanner, CycleCounterWrapsAsASixteenBitNumber) {
  // After 32767 the counter goes on at -32768, so the prompt after cycle
  // 32670 comes on the counter value -32670, cycle 32866.
  ScreenRig rig(volume2::Profile);
  rig.Host().SetPollCost(0);
  rig.Host().StopAfter(1);
  // The 297 prompts before it end with 297 * 110 = 32670. The start is 32865 * 90 + 297 * 99 =
  // 2987253 ms, and the key comes 45 ms into the pause after that cycle's own tone.
  const std::int64_t last = CycleStartMs(32866, 90, 297);
  rig.Host().TypeAt(last + 99 + 45, "x");
  ASSERT_EQ(ShowBanner(rig).How, Outcome::Stopped);
  std::vector<int> expected;
  // The next multiple after 32670 is 32780, where a wider counter would sound; the wrapped one
  // passes that cycle in silence and sounds at 32866.
  for (int n = 110; n <= 32767; n += 110) expected.push_back(n);
  expected.push_back(32866);
  EXPECT_EQ(PromptCycles(rig.Host().Tones(), 90), expected);
}

TEST(TitleBanner, ExtendedKeyIsDiscardedWhole) {
  ScreenRig rig(volume1::Profile);
  rig.Host().StopAfter(1);
  rig.Host().KeyAt(400, KeyEvent::Scan(scan::kF1));
  ASSERT_EQ(ShowBanner(rig).How, Outcome::Stopped);
  // An extended key is read in two parts. The scan code as the last key shows that the second part
  // was discarded with the first, not left for a later read.
  EXPECT_EQ(rig.State().LastKey, scan::kF1);
  EXPECT_FALSE(rig.Con().Keys().KeyWaiting());
}

}  // namespace
}  // namespace quorble::testing
