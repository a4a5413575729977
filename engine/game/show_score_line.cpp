#include "engine/game/quiz.h"

namespace quorble {

// Each field is three wide and always filled, so a shrinking number leaves no
// old digits behind.
void Quiz::ShowScoreLine() {
  SetBackground(1, 7);
  SetForeground(15, 0);
  con_.GotoXY(39, 2);
  con_.WriteInt(state_.QuestionsAsked, 3);
  con_.GotoXY(55, 2);
  con_.WriteInt(state_.CorrectCount, 3);
  con_.GotoXY(77, 2);
  con_.Write("   ");
  con_.GotoXY(77, 2);
  con_.WriteInt(state_.Credits, 3);
}

}  // namespace quorble
