/*
 * Runs every volume on a headless host and checks what its screens and final state show. The first
 * test supplies no keys and looks at the screen where RunQuiz stops. The others give a VolumeGame
 * a player callback, which reads the current screen, answers with the next keys and so steers the
 * program to its exit. The callbacks capture the test's locals by reference, so these must live
 * until Run() returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/game/publisher_texts.h"
#include "tests/screens/screen_rig.h"
#include "tests/screens/volume_player.h"

namespace quorble::testing {
namespace {

// Indexes count from 0 and volumes from 1: index 9 gives "Volume10".
std::string VolumeName(const ::testing::TestParamInfo<std::size_t>& info) {
  return "Volume" + std::to_string(info.param + 1);
}

class EveryVolume : public ::testing::TestWithParam<std::size_t> {
 protected:
  const VolumeContent& Volume() const { return AllVolumes()[GetParam()]; }
};

TEST_P(EveryVolume, StartsAndReachesItsFirstScreen) {
  const VolumeContent& v = Volume();
  ScreenHost host;
  Console con(host);
  Quiz quiz(con, *v.Profile, *v.Bank);
  // The exception leaves the console alive outside the call, so its screen can still be read as it
  // stood.
  ASSERT_THROW(quiz.RunQuiz(), HeadlessStop);  // waiting for the colour answer
  const TextScreen& s = con.Screen();
  // Volume 1 has a Roman numeral in its title, the others a decimal number, as in "VOLUME 10".
  const std::string title = v.Profile->VolumeNumber == 1
                                ? "QUORBLEQUIZ - VOLUME I"
                                : "QUORBLEQUIZ - VOLUME " + std::to_string(v.Profile->VolumeNumber);
  EXPECT_TRUE(LineAt(s, 29, 2, title, Attr(15, 0), 80, 0));
  EXPECT_TRUE(LineAt(s, 26, 10, "Color or Monochrome (C/M)? C", Attr(9, 0), 80, 0));
  // The prompt's 28 characters fill columns 26 to 53, so the cursor stands on the default answer,
  // C.
  EXPECT_EQ(s.CursorX(), 53);
  EXPECT_EQ(s.CursorY(), 10);
  EXPECT_EQ(CursorLines(s), (std::array<int, 2>{0, 8}));
  EXPECT_EQ(s.Border(), 4);
  for (int y : {1, 3, 4, 9, 11, 14, 22}) EXPECT_TRUE(BlanksOn(s, 1, 80, y, 0)) << y;
  if (v.Profile->Edition == Edition::SharewareEdition) {
    for (int y = 23; y <= 25; ++y) EXPECT_TRUE(BlanksOn(s, 1, 80, y, 0)) << y;
    EXPECT_EQ(quiz.Kit().OpenWindows(), 0);
  } else {
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(LineAt(s, 1, 23 + i, kDistributionNotice[static_cast<std::size_t>(i)], Attr(7, 0),
                         80, 0));
    }
  }
}

// A player who keeps the defaults (or, in every second volume, takes the
// monochrome screen without sound) and answers every question right.
TEST_P(EveryVolume, RunsAWholeGameToItsExitCode) {
  const VolumeContent& v = Volume();
  // Index 1, which is volume 2, is the first plain one.
  const bool plain = GetParam() % 2 == 1;
  VolumeGame game(v);
  int answers = 0;
  game.host.SetPlayer([&]() -> std::vector<KeyEvent> {
    const GameState& g = game.quiz.State();
    switch (WhatIsShowing(game.con.Screen())) {
      case Showing::ColourQuestion:
        return Press(plain ? 'm' : 'c');
      case Showing::SoundQuestion:
        return Press(plain ? 'n' : 'y');
      case Showing::AnswerWait:
        ++answers;
        // Adding the answer's number to '0' gives its digit key: 3 becomes '3'.
        return Press(static_cast<char>('0' + CorrectAnswerFor(g.CurrentQuestion)));
      default:
        return Press(' ');
    }
  });
  const VolumeGame::Ending end = game.Run();
  ASSERT_TRUE(end.Exited);
  EXPECT_EQ(end.Code, 0);
  const GameState& g = game.quiz.State();
  EXPECT_EQ(g.ColorScreen, !plain);
  EXPECT_EQ(g.SoundOn, !plain);
  EXPECT_EQ(answers, 100);
  // The counter ends one above the answers given, while the set holds 100 marks for 100 answers,
  // so no question came twice.
  EXPECT_EQ(g.QuestionsAsked, 101);
  EXPECT_EQ(g.AskedSet.count(), 100u);
  // The instructions promise 20 starting credits in the shareware edition and ten in the other;
  // both editions gain the same 110 on top.
  EXPECT_EQ(g.Points, v.Profile->Edition == Edition::SharewareEdition ? 130 : 120);
  // The other-titles page is the last screen.
  EXPECT_EQ(
      RowBytes(game.con.Screen(), 1, 29, 28 + static_cast<int>(v.Profile->VolumeTitle.size())),
      v.Profile->VolumeTitle);
  EXPECT_EQ(RowBytes(game.con.Screen(), 2, 26, 54), "An Ombrix Software Production");
}

TEST_P(EveryVolume, LowerCaseQOnTheFirstOrderingPageEndsBeforeTheQuestions) {
  VolumeGame game(Volume());
  bool atOrderingPage = false;
  game.host.SetPlayer([&]() -> std::vector<KeyEvent> {
    const TextScreen& s = game.con.Screen();
    // Assigned at every call, so after the run it tells whether the last key was pressed on the
    // ordering page.
    atOrderingPage = RowBytes(s, 25, 33, 48) == " PRESS ANY KEY. ";
    return Press(atOrderingPage ? 'q' : ' ');
  });
  const VolumeGame::Ending end = game.Run();
  ASSERT_TRUE(end.Exited);
  EXPECT_EQ(end.Code, 0);
  EXPECT_TRUE(atOrderingPage);
  EXPECT_EQ(game.quiz.State().QuestionsAsked, 0);
  EXPECT_EQ(CursorLines(game.con.Screen()), (std::array<int, 2>{7, 7}));
}

// A quit on the first question, then "q" on the ordering page that follows
// the end screen: the program ends there, without the other-titles page.
TEST_P(EveryVolume, LowerCaseQOnTheLastOrderingPageSkipsTheOtherTitles) {
  VolumeGame game(Volume());
  int endForms = 0;
  game.host.SetPlayer([&]() -> std::vector<KeyEvent> {
    const TextScreen& s = game.con.Screen();
    switch (WhatIsShowing(s)) {
      case Showing::AnswerWait:
        return Press('q');
      case Showing::QuitQuestion:
        return Press('y');
      default:
        break;
    }
    // The prompt alone would also match the page before the questions, where row 6 reads "If you
    // enjoy"; the second check singles out the end form.
    const bool endForm =
        RowBytes(s, 25, 33, 48) == " PRESS ANY KEY. " && RowBytes(s, 6, 2, 13) == "If you liked";
    endForms += endForm;
    return Press(endForm ? 'q' : ' ');
  });
  const VolumeGame::Ending end = game.Run();
  ASSERT_TRUE(end.Exited);
  EXPECT_EQ(end.Code, 0);
  // A count of 2 would mean that the page asked for another key after the "q".
  EXPECT_EQ(endForms, 1);
  EXPECT_EQ(game.quiz.State().QuestionsAsked, 1);
  // The ordering page stays, with the normal cursor.
  const TextScreen& s = game.con.Screen();
  EXPECT_EQ(RowBytes(s, 6, 2, 13), "If you liked");
  EXPECT_EQ(RowBytes(s, 25, 33, 48), " PRESS ANY KEY. ");
  EXPECT_EQ(CursorLines(s), (std::array<int, 2>{7, 7}));
}

// Range leaves out its end, so the indexes are 0 to 9; each must be a valid index into
// AllVolumes().
INSTANTIATE_TEST_SUITE_P(AllTen, EveryVolume, ::testing::Range<std::size_t>(0, 10), VolumeName);

}  // namespace
}  // namespace quorble::testing
