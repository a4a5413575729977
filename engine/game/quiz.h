#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/console/console.h"
#include "engine/console/window_kit.h"
#include "engine/game/bank_table.h"
#include "engine/game/cursor_kind.h"
#include "engine/game/game_state.h"
#include "engine/game/question_bank.h"
#include "engine/game/volume_profile.h"

namespace quorble {

// One run of a volume program: the engine's routines over its GameState and
// QuestionBank, on a console. Each routine lives in a file of its own.
class Quiz {
 public:
  Quiz(Console& console, const VolumeProfile& profile, const BankTable& table);
  Quiz(const Quiz&) = delete;
  Quiz& operator=(const Quiz&) = delete;

  // The main sequence; ends only by ending the program.
  [[noreturn]] void RunQuiz();
  void NewGame();
  void LoadQuestionBank();

  // Start-up screens and publisher pages.
  void AskStartupOptions();
  void ShowTitleAndInstructions();
  void ShowOrderingPage(bool AtStart);
  [[noreturn]] void ShowOtherTitlesAndExit();

  // The question loop.
  void DrawQuestionScreen();
  void ShowScoreLine();
  void NextQuestion();
  void AnswerQuestion();
  [[noreturn]] void EndGame(bool completed);
  void ShowRank();

  // Colour pairs, border, cursor, keys, click and random colours.
  void SetForeground(int c, int m);
  void SetBackground(int c, int m);
  void SetBorderColor(int color);
  void SetCursorShape(CursorKind kind);
  void FlushKeyboard();
  void Click();
  int PickRandomColor();

  GameState& State() { return state_; }
  QuestionBank& Bank() { return bank_; }
  const VolumeProfile& Profile() const { return profile_; }
  Console& Con() { return con_; }
  // The pop-up window kit (shareware edition); RunQuiz starts it.
  WindowKit& Kit() { return kit_; }

 private:
  bool Shareware() const { return profile_.Edition == Edition::SharewareEdition; }
  // The parts of AnswerQuestion that play sounds.
  void RefuseKey();
  void PlayResultSound(bool right);
  // The reveal box over rows 23-25 after a missed question.
  void ShowCorrectAnswerBox();
  // The frame of the question screen and the ordering page, in a colour
  // screen's text colour and background (black on light grey on a monochrome
  // one), with double rules along `ruledRows`.
  void DrawFrame(int textColor, int background, std::initializer_list<int> ruledRows);
  // A polling wait whose every pass draws a random number and throws it
  // away, so the player's timing stirs the generator.
  void StirUntilKey();

  Console& con_;
  const VolumeProfile& profile_;
  const BankTable& table_;
  GameState state_;
  QuestionBank bank_;
  WindowKit kit_;
};

}  // namespace quorble
