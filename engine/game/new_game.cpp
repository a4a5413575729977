/*
 * Resets the counters and the asked set, then reloads the bank, which brings back closing stars
 * removed during play.
 */
#include "engine/game/quiz.h"

namespace quorble {

void Quiz::NewGame() {
  state_.Credits = profile_.StartingCredits;
  state_.Points = 0;
  state_.QuestionsAsked = 0;
  state_.CorrectCount = 0;
  state_.ColorHistory = {15, 15, 15, 1};
  state_.AnswerRows = {0, 12, 14, 16, 18};
  state_.AskedSet.reset();
  LoadQuestionBank();
}

}  // namespace quorble
