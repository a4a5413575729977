#include "engine/game/closing_mark.h"
#include "engine/game/quiz.h"

namespace quorble {

namespace {

// Prompt lines get one closing character, so they centre on length + 1.
int PromptColumn(std::size_t length) { return 41 - (static_cast<int>(length) + 1) / 2; }

}  // namespace

void Quiz::NextQuestion() {
  ++state_.QuestionsAsked;
  if (state_.QuestionsAsked > 100) EndGame(true);

  SetForeground(11, 7);
  SetBackground(0, 0);
  // Column 79 is the window's edge, so clearing to the end of a line leaves
  // the frame in column 80 alone.
  con_.Window(1, 1, 79, 25);
  for (int row : {6, 7, 8, 20, 22}) {
    con_.GotoXY(2, row);
    con_.ClrEol();
  }
  for (int i = 1; i <= 4; ++i) {
    con_.GotoXY(6, state_.AnswerRows[i]);
    con_.ClrEol();
  }
  con_.Window(1, 1, 80, 25);

  do {
    state_.CurrentQuestion = static_cast<std::int16_t>(con_.Random(100) + 1);
  } while (state_.AskedSet.test(static_cast<std::size_t>(state_.CurrentQuestion)));
  state_.AskedSet.set(static_cast<std::size_t>(state_.CurrentQuestion));

  ShowScoreLine();
  SetForeground(14, 9);
  SetBackground(0, 0);

  Question question = bank_[state_.CurrentQuestion];
  auto& lines = question.PromptLine;
  const char mark = ClosingMark(lines[1], lines[2]);
  // The "*" that asks for no mark is not shown, and stays removed.
  if (lines[1].Last() == '*') lines[1].DeleteLast();
  if (lines[2].Last() == '*') lines[2].DeleteLast();

  if (lines[2].Empty()) {
    con_.GotoXY(PromptColumn(lines[1].Length()), 7);
    con_.Write(lines[1]);
    con_.Write(mark);
  } else {
    con_.GotoXY(PromptColumn(lines[1].Length()), 6);
    con_.Write(lines[1]);
    con_.GotoXY(PromptColumn(lines[2].Length()), 7);
    con_.Write(lines[2]);
    con_.Write(mark);
  }

  SetForeground(11, 7);
  for (int i = 1; i <= 4; ++i) {
    con_.GotoXY(6, state_.AnswerRows[i]);
    con_.Write(question.Answer[i]);
  }
}

}  // namespace quorble
