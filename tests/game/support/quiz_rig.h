#pragma once

#include <string_view>

#include "engine/console/console.h"
#include "engine/console/program_exit.h"
#include "engine/game/quiz.h"
#include "engine/host/headless/headless_host.h"
#include "tests/game/support/fixture_bank.h"
#include "tests/game/support/player_host.h"
#include "tests/support/run_engine.h"

namespace quorble::testing {

inline constexpr VolumeProfile kSharewareProfile =
    SharewareProfile(1, "QUORBLEQUIZ - VOLUME I", "I");
inline constexpr VolumeProfile kOrderedProfile =
    OrderedProfile(2, "QUORBLEQUIZ - VOLUME 2", "II", 32);

struct RigOptions {
  quorble::Edition Edition = quorble::Edition::SharewareEdition;
  bool ColorScreen = true;
  bool SoundOn = true;
  StoreOrder Order = StoreOrder::NumberOrder;
};

// One engine on the player host over the fixture bank, with the start-up
// options already chosen, since their screen is not under test here.
class QuizRig {
 public:
  explicit QuizRig(RigOptions options = {})
      : bank(options.Order),
        con(host),
        quiz(con,
             options.Edition == quorble::Edition::SharewareEdition ? kSharewareProfile
                                                                   : kOrderedProfile,
             bank.Table()) {
    host.SetWhenIdle(HeadlessHost::WhenIdle::Stop);
    quiz.State().ColorScreen = options.ColorScreen;
    quiz.State().SoundOn = options.SoundOn;
    quiz.State().RevealAnswer = options.Edition == quorble::Edition::SharewareEdition;
    quiz.Kit().Start();
  }

  // NewGame and the question screen, as RunQuiz leaves them for the loop.
  void StartLoop() {
    quiz.NewGame();
    quiz.DrawQuestionScreen();
  }
  // The next draw can only give q.
  void OnlyLeft(int q) {
    quiz.State().AskedSet.set();
    quiz.State().AskedSet.reset(static_cast<std::size_t>(q));
    quiz.State().AskedSet.reset(0);
  }
  // NextQuestion showing question q, numbered asked + 1 on the status bar.
  void Show(int q, int asked = 0) {
    OnlyLeft(q);
    quiz.State().QuestionsAsked = static_cast<std::int16_t>(asked);
    quiz.NextQuestion();
  }

  // AnswerQuestion, and how it came back.
  Outcome Answer() {
    return RunEngine([&] { quiz.AnswerQuestion(); });
  }

  const TextScreen& S() const { return con.Screen(); }
  GameState& G() { return quiz.State(); }

  FixtureBank bank;
  PlayerHost host;
  Console con;
  Quiz quiz;
};

}  // namespace quorble::testing
