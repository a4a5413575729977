/*
 * Adds the correct answers and remaining credits into Points and writes the rank centred on row 7.
 */
#include "engine/game/quiz.h"
#include "engine/game/rank_table.h"

namespace quorble {

void Quiz::ShowRank() {
  state_.Points = static_cast<std::int16_t>(state_.CorrectCount + state_.Credits);
  CountedText<69> line("With ");
  line += NumberText(state_.Points);
  line += " points, your rank is ";
  line += RankTitleFor(state_.Points);
  line += "!";
  SetForeground(11, 9);
  SetBackground(0, 0);
  // At 120 points the line has 60 characters and starts at column 10.
  con_.GotoXY(40 - static_cast<int>(line.Length()) / 2, 7);
  con_.WriteLn(line);
}

}  // namespace quorble
