/*
 * Plays complete games through the real key handling and checks the outcome. WholeGame runs the
 * turn loop, and whenever the engine waits for a key the host calls NextPress, which reads the
 * screen to see what is being asked and takes the move from the strategy. The engine ends the
 * program from inside a turn, and RunEngine turns that into an Outcome. What the end screen showed
 * is recorded before the key that leaves it, so the tests can look at it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/game/rank_table.h"
#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

// What the player does at the answer wait of a turn.
enum class Move { Right, Wrong, Refused, QuitDeclined, Quit };

// Plays whole games from NewGame to the end of the program: the loop of
// RunQuiz with the invariants checked around every turn. The player answers by
// the screen it sees.
class WholeGame {
 public:
  WholeGame(RigOptions options, std::function<Move(const GameState&)> strategy, std::uint32_t seed)
      : rig(options), strategy_(std::move(strategy)) {
    rig.con.Generator().SetSeed(seed);
    // The rig stops the engine when keys run out; here that counts as the end of input, which
    // makes the program exit by itself.
    rig.host.SetWhenIdle(HeadlessHost::WhenIdle::EndOfInput);
    // The lambda keeps the address of this object, so a WholeGame must not be copied or moved
    // while its host is in use.
    rig.host.SetPlayer([this] { return NextPress(); });
  }

  Outcome Play() {
    // The loop has no exit of its own. A failed ASSERT returns from the lambda, so the outcome is
    // then not Exited and the caller's check fails too.
    return RunEngine([&] {
      rig.quiz.NewGame();
      rig.quiz.DrawQuestionScreen();
      for (;;) {
        const GameState& g = rig.G();
        ASSERT_GE(g.Credits, 1) << "NextQuestion only with a credit left";
        const int asked = g.QuestionsAsked;
        rig.quiz.NextQuestion();
        ASSERT_EQ(g.QuestionsAsked, asked + 1);
        ASSERT_EQ(static_cast<int>(g.AskedSet.count()), g.QuestionsAsked);
        ASSERT_FALSE(g.AskedSet.test(0));
        ASSERT_TRUE(g.AskedSet.test(static_cast<std::size_t>(g.CurrentQuestion)));
        ASSERT_LE(g.CorrectCount, g.QuestionsAsked);
        // Points stay at 0 during play; they are worked out from correct answers and credits when
        // the game ends.
        ASSERT_EQ(g.Points, 0);
        ASSERT_EQ(g.AnswerRows[1], 12);
        ASSERT_EQ(g.AnswerRows[4], 18);
        // Counted after NextQuestion has returned, so the call that ends a completed game is not a
        // turn: 100 turns go with a QuestionsAsked of 101.
        ++turns;
        rig.quiz.AnswerQuestion();
        // One credit comes with every tenth right answer, so a hundred questions add 10 at most.
        ASSERT_LE(g.Credits, rig.quiz.Profile().StartingCredits + 10);
      }
    });
  }

  std::string Row(int y) const { return RowBytes(rig.S(), y); }

  QuizRig rig;
  int turns = 0;
  int endScreens = 0;
  std::string rankLine;
  int endBorder = -1;

 private:
  static std::vector<KeyEvent> Keys(std::string_view codes) {
    std::vector<KeyEvent> keys;
    for (char c : codes) keys.push_back(KeyEvent::Char(static_cast<std::uint8_t>(c)));
    return keys;
  }

  // The prompts on rows 21 and 22 are tested before the label on row 10, which can still be on the
  // screen while one of them waits. A page that matches none of these gets an "x".
  std::vector<KeyEvent> NextPress() {
    const TextScreen& s = rig.S();
    if (RowBytes(s, 22, 26, 55) == "< Press any key to end game. >") {
      ++endScreens;
      rankLine = RowBytes(s, 7);
      endBorder = s.Border();
      return Keys(" ");
    }
    if (RowBytes(s, 22, 26, 55) == "< Press any key to continue. >") return Keys(" ");
    if (RowBytes(s, 21, 23, 59) == "Are you sure you want to quit (Y/N)? ") {
      return Keys(pendingQuit_ == Move::Quit ? "y" : "n");
    }
    if (RowBytes(s, 10, 2, 28) != "Which answer do you choose:") return Keys("x");  // a later page
    const GameState& g = rig.G();
    // Without this a refused key or a declined quit would be chosen again at the same question,
    // and the turn would go on forever.
    if (declined_ == g.QuestionsAsked) return Right(g);  // one detour per turn
    switch (const Move m = strategy_(g)) {
      case Move::Right:
        return Right(g);
      case Move::Wrong:
        // Picks the slot after the right one, wrapping round: 1 gives '2', and 4 gives 4 % 4 = 0
        // and so '1'.
        return Keys(
            std::string(1, static_cast<char>('1' + CorrectAnswerFor(g.CurrentQuestion) % 4)));
      case Move::Refused:
        declined_ = g.QuestionsAsked;
        return {KeyEvent::Scan(72)};
      case Move::QuitDeclined:
      case Move::Quit:
        // Kept for the Y/N prompt that comes next, where the strategy is not asked again.
        pendingQuit_ = m;
        declined_ = g.QuestionsAsked;
        return Keys("q");
    }
    return {};
  }
  static std::vector<KeyEvent> Right(const GameState& g) {
    return Keys(std::string(1, static_cast<char>('0' + CorrectAnswerFor(g.CurrentQuestion))));
  }

  std::function<Move(const GameState&)> strategy_;
  Move pendingQuit_ = Move::Right;
  int declined_ = -1;
};

// Builds row 7 of the end screen from column 1 to the end of the text, frame character included.
// The column is 40 - length / 2, one less than a prompt of even length gets: 40 characters start
// at column 20, after the frame and 18 blanks.
std::string RankLineFor(int points) {
  const std::string line = "With " + std::to_string(points) + " points, your rank is " +
                           std::string(RankTitleFor(points)) + "!";
  const int column = 40 - static_cast<int>(line.size()) / 2;
  return std::string(static_cast<std::size_t>(column - 1), ' ').replace(0, 1, "\xB3") + line;
}

struct GameCase {
  const char* Name;
  RigOptions Options;
  std::function<Move(const GameState&)> Strategy;
  int Turns;
  bool Completed;
  int Points;
  friend void PrintTo(const GameCase& k, std::ostream* os) { *os << k.Name; }
};

// A wrong answer costs a credit, and points are right answers plus credits left. A perfect game
// thus gives 100 + 20 + 10 = 130 with 20 starting credits and 120 with 10, while all wrong lasts
// as many turns as there are credits. Points of 0 tell the test to take the sum from the game's
// own counters.
const GameCase kGames[] = {
    {"SharewarePerfect",
     {.SoundOn = true},
     [](const GameState&) { return Move::Right; },
     100,
     true,
     130},
    {"OrderedPerfectMonochromeSilent",
     {.Edition = Edition::OrderedEdition, .ColorScreen = false, .SoundOn = false},
     [](const GameState&) { return Move::Right; },
     100,
     true,
     120},
    {"SharewareAllWrong",
     {.SoundOn = false},
     [](const GameState&) { return Move::Wrong; },
     20,
     false,
     0},
    {"OrderedAllWrongNoReveal",
     {.Edition = Edition::OrderedEdition},
     [](const GameState&) { return Move::Wrong; },
     10,
     false,
     0},
    {"SharewareQuitAtOnce", {}, [](const GameState&) { return Move::Quit; }, 1, false, 20},
    {"OrderedQuitAtOnce",
     {.Edition = Edition::OrderedEdition},
     [](const GameState&) { return Move::Quit; },
     1,
     false,
     10},
    // 82 right (8 bonus credits, 18 in all), then 18 wrong: the last credit
    // goes on the hundredth question.
    {"OrderedLastCreditOnTheHundredth",
     {.Edition = Edition::OrderedEdition, .SoundOn = false},
     [](const GameState& g) { return g.QuestionsAsked <= 82 ? Move::Right : Move::Wrong; },
     100,
     false,
     82},
    {"SharewareDetoursThenQuit",
     {.ColorScreen = false, .SoundOn = false},
     [](const GameState& g) {
       // Tested before the remainder, as 60 % 5 is 0 and would otherwise be answered right.
       if (g.QuestionsAsked == 60) return Move::Quit;
       switch (g.QuestionsAsked % 5) {
         case 1:
           return Move::Refused;
         case 2:
           return Move::QuitDeclined;
         case 3:
           return Move::Wrong;
         default:
           return Move::Right;
       }
     },
     60,
     false,
     0 /* worked out below */},
};

class WholeGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGames, FromNewGameToTheExit) {
  const GameCase& k = GetParam();
  // The seed changes which questions come up, not the result, so both runs must meet the same
  // expectations.
  for (std::uint32_t seed : {1u, 2024u}) {
    WholeGame game(k.Options, k.Strategy, seed);
    const Outcome out = game.Play();
    ASSERT_EQ(out.How, Outcome::Exited) << "seed " << seed;
    EXPECT_EQ(out.Code, 0);
    EXPECT_EQ(game.turns, k.Turns);
    EXPECT_EQ(game.endScreens, 1);
    const GameState& g = game.rig.G();
    EXPECT_EQ(g.QuestionsAsked, k.Turns + (k.Completed ? 1 : 0));
    const int points = k.Points ? k.Points : g.CorrectCount + g.Credits;
    EXPECT_EQ(g.Points, points);
    EXPECT_EQ(g.Points, g.CorrectCount + g.Credits);
    // Only the part up to the end of the text is compared; the rest of the row is left out.
    EXPECT_EQ(game.rankLine.substr(0, RankLineFor(points).size()), RankLineFor(points));
    EXPECT_EQ(game.endBorder, k.Options.ColorScreen ? (k.Completed ? 4 : 2) : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGames, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WholeGame, DetoursCountAsTheyShould) {
  // Index 7 is the last entry of kGames, the one with the detours, so the order of that table
  // matters here.
  WholeGame game({.ColorScreen = false, .SoundOn = false}, kGames[7].Strategy, 7);
  ASSERT_EQ(game.Play().How, Outcome::Exited);
  // Of questions 1..59: 12 wrong (3, 8, ...), 47 right with 4 bonus credits.
  EXPECT_EQ(game.rig.G().CorrectCount, 47);
  EXPECT_EQ(game.rig.G().Credits, 20 - 12 + 4);
}

TEST(WholeGame, RunQuizGoesThroughEveryScreenInBothEditions) {
  for (Edition e : {Edition::SharewareEdition, Edition::OrderedEdition}) {
    WholeGame game(
        {.Edition = e}, [](const GameState&) { return Move::Right; }, 11);
    // RunQuiz replaces Play, so the checks around each turn do not run and turns stays 0.
    // NextPress also has to get through the pages outside the turn loop.
    const Outcome out = RunEngine([&] { game.rig.quiz.RunQuiz(); });
    EXPECT_EQ(out.How, Outcome::Exited);
    EXPECT_EQ(out.Code, 0);
    EXPECT_EQ(game.endScreens, 1);
    EXPECT_EQ(game.rig.G().QuestionsAsked, 101) << "completed";
    EXPECT_EQ(game.rig.G().Points, e == Edition::SharewareEdition ? 130 : 120);
  }
}

TEST(WholeGame, OutOfKeysMidGameEndsWithTheBreakCode) {
  WholeGame game(
      {}, [](const GameState&) { return Move::Right; }, 3);
  // An empty press means the player has nothing more to type, so the first wait for an answer
  // already finds the input at its end.
  game.rig.host.SetPlayer([] { return std::vector<KeyEvent>{}; });
  const Outcome out = game.Play();
  EXPECT_EQ(out.How, Outcome::Exited);
  EXPECT_EQ(out.Code, 255);
}

}  // namespace
}  // namespace quorble::testing
