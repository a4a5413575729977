#include "engine/game/quiz.h"

namespace quorble {

// The console and the keyboard are up before the entry point calls this.
void Quiz::RunQuiz() {
  if (Shareware()) kit_.Start();
  AskStartupOptions();
  NewGame();
  ShowTitleAndInstructions();
  ShowOrderingPage(true);
  DrawQuestionScreen();
  for (;;) {
    NextQuestion();
    AnswerQuestion();
  }
}

}  // namespace quorble
