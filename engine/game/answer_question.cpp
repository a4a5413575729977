#include "engine/game/quiz.h"

namespace quorble {

namespace {

constexpr int kEsc = 27;

bool Accepted(std::uint8_t key) { return key == kEsc || key == 'Q' || (key >= '1' && key <= '4'); }

constexpr std::string_view kQuitQuestion = "Are you sure you want to quit (Y/N)? ";
constexpr std::string_view kQuitBlanks = "                                    ";  // 36
constexpr std::string_view kContinuePrompt = "< Press any key to continue. >";

}  // namespace

void Quiz::AnswerQuestion() {
  // The answer wait: starts again after a refused key or a quit that was not
  // confirmed.
  for (;;) {
    SetBackground(0, 0);
    FlushKeyboard();
    do {
      const int c = con_.Random(16);
      SetForeground(c, 15);
      con_.GotoXY(30, 10);
      con_.Delay(15);
      con_.Write(static_cast<char>(220 + con_.Random(4)));
    } while (!con_.KeyPressed());
    // The flush keeps each key it discards, so the last key waiting is judged,
    // and an extended key by its scan code.
    state_.LastKey = con_.ReadKey();
    FlushKeyboard();

    if (!Accepted(UpCase(state_.LastKey))) {
      RefuseKey();
      continue;
    }

    SetForeground(15, 15);
    con_.GotoXY(30, 10);
    if (state_.LastKey == kEsc) state_.LastKey = 'Q';
    con_.Write(static_cast<char>(UpCase(state_.LastKey)));
    Click();

    if (UpCase(state_.LastKey) != 'Q') break;

    con_.GotoXY(23, 21);
    SetForeground(15, 15);
    con_.Write(kQuitQuestion);
    state_.LastKey = con_.ReadKey();
    Click();
    if (UpCase(state_.LastKey) == 'Y') EndGame(false);
    con_.GotoXY(23, 21);
    con_.Write(kQuitBlanks);
  }

  state_.ChosenSlot = static_cast<std::int16_t>(state_.LastKey - '0');
  Question question = bank_[state_.CurrentQuestion];
  con_.GotoXY(6, state_.AnswerRows[state_.ChosenSlot]);
  SetForeground(14, 9);
  con_.Write(question.Answer[state_.ChosenSlot]);
  const bool right = CorrectAnswerFor(state_.CurrentQuestion) == state_.ChosenSlot;

  CountedText<75> message;
  if (right) {
    message = " You got it right";
    ++state_.CorrectCount;
    SetBackground(4, 7);
    SetForeground(15, 0);
    FactText& fact = question.BonusFact;
    if (!fact.Empty()) {
      // A closing "*" asks for no full stop; it is not shown and stays removed.
      const bool starred = fact.Last() == '*';
      if (starred) fact.DeleteLast();
      con_.GotoXY(40 - static_cast<int>(fact.Length()) / 2, 8);
      con_.Write(' ');
      con_.Write(fact);
      con_.Write(starred ? ' ' : '.');
    }
    SetBackground(1, 7);
    SetForeground(10, 0);
    if (state_.CorrectCount % 10 == 0) {
      ++state_.Credits;
      message += "...and also earned a bonus credit";
    }
    message += "! ";
  } else {
    if (Shareware() && state_.RevealAnswer) ShowCorrectAnswerBox();
    SetBackground(7, 7);
    SetForeground(4, 0);
    message = " Wrong, you lost a credit";
    --state_.Credits;
    if (state_.Credits == 0) message += " ... and you lost the game";
    message += "! ";
  }

  con_.GotoXY(40 - static_cast<int>(message.Length()) / 2, 20);
  con_.Write(message);
  ShowScoreLine();
  PlayResultSound(right);

  SetForeground(7, 7);
  SetBackground(0, 0);
  con_.GotoXY(26, 22);
  con_.Write(kContinuePrompt);
  state_.LastKey = con_.ReadKey();
  Click();
  if (Shareware()) {
    // Removing a kit window brings the cursor back visible.
    if (state_.RevealAnswer) kit_.RemoveWindow();
    SetCursorShape(CursorKind::HiddenCursor);
  }
  FlushKeyboard();
  if (state_.Credits == 0) EndGame(false);
}

}  // namespace quorble
