#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/screens/volume_player.h"

namespace quorble::testing {
namespace {

// Games over all ten volumes with random keys: any byte, extended keys with
// any scan code, Ctrl-Break at random moments. QUORBLE_SOAK_GAMES sets another
// count (a few to bisect a failure, more for a longer soak).
constexpr int kDefaultGames = 1000;

int GameCount() {
  if (const char* n = std::getenv("QUORBLE_SOAK_GAMES")) return std::max(1, std::atoi(n));
  return kDefaultGames;
}

// A small generator of our own, so a seed plays the same game everywhere.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }

 private:
  std::uint64_t state_;
};

// What one game saw, for the checks at its end.
struct Watch {
  int Presses = 0;
  int Turns = 0;
  int LastAsked = 0;
  bool EndScreen = false;
  std::bitset<101> Seen;
};

class SoakGame {
 public:
  SoakGame(std::uint64_t seed, const VolumeContent& volume)
      : rng_(seed), game_(volume), start_(volume.Profile->StartingCredits) {
    // The engine seeds its generator from the clock: start each game at its own time.
    game_.host.SetTimeOfDay({rng_.Below(24), rng_.Below(60), rng_.Below(60), rng_.Below(100)});
    // How well this player knows the series: from never right to nearly always.
    static constexpr int kRightPercent[] = {0, 40, 85, 97};
    rightPercent_ = kRightPercent[rng_.Below(4)];
    if (rng_.OneIn(4)) game_.host.BreakAt(rng_.Below(600000));
    game_.host.SetPlayer([this] { return NextPress(); });
  }

  VolumeGame::Ending Play() { return game_.Run(); }
  const Watch& Seen() const { return watch_; }
  const GameState& State() { return game_.quiz.State(); }
  const TextScreen& Screen() const { return game_.con.Screen(); }
  static constexpr int kMaxPresses = 50000;

 private:
  std::vector<KeyEvent> NextPress() {
    const Showing showing = WhatIsShowing(Screen());
    const bool failed = ::testing::Test::HasFatalFailure();
    if (++watch_.Presses <= kMaxPresses && !failed) CheckInvariants(showing);
    if (watch_.Presses > kMaxPresses || ::testing::Test::HasFatalFailure()) {
      game_.host.RequestBreak();  // the player gives up: the input ends
      return {};
    }
    if (rng_.OneIn(1500)) game_.host.RequestBreak();
    if (showing == Showing::AnswerWait && rng_.Below(100) < rightPercent_) {
      return Press(static_cast<char>('0' + CorrectAnswerFor(State().CurrentQuestion)));
    }
    std::vector<KeyEvent> keys;
    const int count = rng_.OneIn(6) ? 2 + rng_.Below(3) : 1;
    for (int i = 0; i < count; ++i) keys.push_back(RandomKey());
    return keys;
  }

  KeyEvent RandomKey() {
    static constexpr std::string_view kUseful = "1234qQyYnNmMcC \r\x1b";
    const int r = rng_.Below(100);
    if (r < 45) return KeyEvent::Char(static_cast<std::uint8_t>(kUseful[rng_.Below(17)]));
    if (r < 85) return KeyEvent::Char(static_cast<std::uint8_t>(rng_.Below(256)));
    return KeyEvent::Scan(static_cast<std::uint8_t>(rng_.Below(256)));
  }

  // Checked at every wait for a key; the question loop's own, tighter, at
  // every answer wait.
  void CheckInvariants(Showing showing) {
    const GameState& g = State();
    // A completed game goes on to 101 without drawing another question.
    ASSERT_LE(g.QuestionsAsked, 101);
    ASSERT_EQ(static_cast<int>(g.AskedSet.count()), std::min<int>(g.QuestionsAsked, 100));
    ASSERT_FALSE(g.AskedSet.test(0));
    ASSERT_LE(g.CorrectCount, g.QuestionsAsked);
    ASSERT_GE(g.Credits, 0);
    ASSERT_LE(g.Credits, start_ + 10);
    if (showing != Showing::ColourQuestion && showing != Showing::SoundQuestion) {
      ASSERT_EQ(g.AnswerRows, (std::array<std::int16_t, 5>{0, 12, 14, 16, 18}));
    }
    // Keys typed ahead may answer the end screen before the player sees it.
    if (showing == Showing::EndScreen) watch_.EndScreen = true;
    if (watch_.EndScreen || g.Points != 0) {
      ASSERT_EQ(g.Points, g.CorrectCount + g.Credits);
    }
    if (showing != Showing::AnswerWait) return;
    ASSERT_EQ(g.Points, 0);
    ASSERT_GE(g.Credits, 1);
    ASSERT_TRUE(g.AskedSet.test(static_cast<std::size_t>(g.CurrentQuestion)));
    // Every answered question was right or wrong; every tenth right one paid a credit.
    const int answered = g.QuestionsAsked - 1;
    ASSERT_LE(g.CorrectCount, answered);
    ASSERT_EQ(g.Credits, start_ - (answered - g.CorrectCount) + g.CorrectCount / 10);
    if (g.QuestionsAsked != watch_.LastAsked) {
      ASSERT_EQ(g.QuestionsAsked, watch_.LastAsked + 1);
      ASSERT_FALSE(watch_.Seen.test(static_cast<std::size_t>(g.CurrentQuestion)))
          << "question " << g.CurrentQuestion << " drawn twice";
      watch_.Seen.set(static_cast<std::size_t>(g.CurrentQuestion));
      watch_.LastAsked = g.QuestionsAsked;
      ++watch_.Turns;
    }
  }

  SplitMix rng_;
  VolumeGame game_;
  int start_;
  int rightPercent_ = 0;
  Watch watch_;
};

TEST(Soak, RandomKeysOverEveryVolumeEndEveryGameCleanly) {
  const int games = GameCount();
  int byBreak = 0, completed = 0, outOfCredits = 0, quits = 0, quitAtOrderingPage = 0, gaveUp = 0;
  for (int i = 0; i < games; ++i) {
    const std::uint64_t seed = 0x5EEDull * 1000 + static_cast<std::uint64_t>(i);
    const VolumeContent& volume = AllVolumes()[static_cast<std::size_t>(i) % 10];
    SCOPED_TRACE("game " + std::to_string(i) + ", volume " +
                 std::to_string(volume.Profile->VolumeNumber));
    SoakGame game(seed, volume);
    const VolumeGame::Ending end = game.Play();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(end.Exited);
    ASSERT_TRUE(end.Code == 0 || end.Code == 255) << end.Code;
    const GameState& g = game.State();
    gaveUp += game.Seen().Presses > SoakGame::kMaxPresses;
    if (end.Code == 255) {
      ++byBreak;
      continue;
    }
    if (g.QuestionsAsked == 0) {
      // A lower-case "q" on the first ordering page.
      ++quitAtOrderingPage;
      EXPECT_EQ(game.Screen().At(1, 1).Char, 213);
      continue;
    }
    EXPECT_EQ(game.Seen().Turns, std::min<int>(g.QuestionsAsked, 100));
    EXPECT_EQ(g.Points, g.CorrectCount + g.Credits);
    if (g.QuestionsAsked == 101) {
      ++completed;
    } else if (g.Credits == 0) {
      ++outOfCredits;
    } else {
      ++quits;
    }
    // The last screen: the end form of the ordering page, or the other titles.
    const bool ordering = game.Screen().At(1, 1).Char == 213;
    const bool titles = RowBytes(game.Screen(), 2, 26, 54) == "An Ombrix Software Production";
    EXPECT_TRUE(ordering || titles);
  }
  EXPECT_EQ(gaveUp, 0);
  if (games >= kDefaultGames) {
    // The mix reaches every ending.
    EXPECT_GT(byBreak, 0);
    EXPECT_GT(completed, 0);
    EXPECT_GT(outOfCredits, 0);
    EXPECT_GT(quits, 0);
    EXPECT_GT(quitAtOrderingPage, 0);
  }
  std::printf(
      "soak: %d games: %d broken off, %d completed, %d out of credits, %d quit, %d ended on the "
      "first ordering page\n",
      games, byBreak, completed, outOfCredits, quits, quitAtOrderingPage);
}

}  // namespace
}  // namespace quorble::testing
