/*
 * Paints the fixed parts of the question screen: frame, title bar, key hints and answer labels.
 * The frame must come first, because DrawFrame inserts a line at row 8 and would push down
 * whatever already stood below. The changing texts are left to the other methods, which write into
 * the gaps kept here. NewGame must have set the answer rows before this runs.
 */
#include "engine/game/quiz.h"

namespace quorble {

namespace {

constexpr char kLeftTee = static_cast<char>(198);
constexpr char kRightTee = static_cast<char>(181);

constexpr std::string_view kBlanks78 =
    "                                                                              ";

}  // namespace

void Quiz::DrawQuestionScreen() {
  SetBackground(0, 0);
  con_.ClrScr();
  SetCursorShape(CursorKind::HiddenCursor);
  SetBorderColor(5);

  DrawFrame(2, 1, {1, 3, 22, 24});
  // The tees of the rules on rows 3 and 22, which the inserted line moved to 23.
  con_.GotoXY(1, 3);
  con_.Write(kLeftTee);
  con_.GotoXY(80, 3);
  con_.Write(kRightTee);
  con_.GotoXY(1, 23);
  con_.Write(kLeftTee);
  con_.GotoXY(80, 23);
  con_.Write(kRightTee);

  SetBackground(1, 0);
  con_.GotoXY(2, 24);
  // 78 blanks colour columns 2 to 79 and leave the side bars in columns 1 and 80 alone.
  con_.Write(kBlanks78);
  SetBackground(1, 7);
  SetForeground(0, 0);
  con_.GotoXY(2, 2);
  con_.Write(kBlanks78);

  con_.GotoXY(2, 2);
  SetForeground(15, 0);
  con_.Write(profile_.VolumeTitle);
  SetForeground(11, 0);
  con_.GotoXY(29, 2);
  con_.Write("Question:");
  con_.GotoXY(46, 2);
  con_.Write("Correct:");
  con_.GotoXY(63, 2);
  con_.Write("Bonus Credits:");

  con_.GotoXY(13, 24);
  SetBackground(1, 0);
  SetForeground(12, 7);
  con_.Write("Press ");
  SetForeground(14, 15);
  con_.Write("1");
  SetForeground(12, 7);
  con_.Write(", ");
  SetForeground(14, 15);
  con_.Write("2");
  SetForeground(12, 7);
  con_.Write(", ");
  SetForeground(14, 15);
  con_.Write("3 ");
  SetForeground(12, 7);
  con_.Write("or ");
  SetForeground(14, 15);
  con_.Write("4");
  SetForeground(12, 7);
  con_.Write(" to pick your answer.   Hit ");
  SetForeground(14, 15);
  con_.Write("Q ");
  SetForeground(12, 7);
  con_.Write("to quit.");

  SetForeground(2, 7);
  SetBackground(0, 0);
  con_.GotoXY(34, 5);
  con_.Write("Your question:");
  con_.GotoXY(2, 10);
  con_.Write("Which answer do you choose:");

  SetBackground(4, 7);
  SetForeground(14, 0);
  // Entry 0 is a filler so that a label's index equals its answer slot. The labels take columns 2
  // to 4; NextQuestion writes the answers from column 6.
  constexpr std::string_view kLabels[] = {"", " 1 ", " 2 ", " 3 ", " 4 "};
  for (int i = 1; i <= 4; ++i) {
    con_.GotoXY(2, state_.AnswerRows[i]);
    con_.Write(kLabels[i]);
  }
}

}  // namespace quorble
