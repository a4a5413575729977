#include "engine/game/quiz.h"

namespace quorble {

// Over the lower divider, the help bar and the bottom border; AnswerQuestion
// removes it after the continue key.
void Quiz::ShowCorrectAnswerBox() {
  int f = state_.ColorScreen ? 15 : 0;
  int b = state_.ColorScreen ? 4 : 7;
  kit_.MakeWindow(1, 23, 80, 25, f, b, WindowKit::kSingleFrame);
  kit_.WriteCentered(23, f, b, " THE CORRECT ANSWER ");
  f = state_.ColorScreen ? 14 : 0;
  b = state_.ColorScreen ? 4 : 7;
  const int q = state_.CurrentQuestion;
  kit_.WriteCentered(24, f, b, bank_[q].Answer[CorrectAnswerFor(q)]);
}

}  // namespace quorble
