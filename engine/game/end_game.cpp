/*
 * Shows the closing screen with a heading for a finished or an early end, the rank and the
 * references, waits for a key, and then leads through the ordering page to the exit.
 */
#include "engine/game/quiz.h"

namespace quorble {

namespace {

constexpr std::string_view kCompletedHeading = " Congratulations, you have completed QUORBLEQUIZ! ";
constexpr std::string_view kEarlyHeading = " You have not yet finished QUORBLEQUIZ! ";
constexpr std::string_view kReference1 = "The Starship Compendium by Delia Arrowood";
constexpr std::string_view kReference2 = "The Voyage Logbook by Maura Quill & Tobias Venn";
constexpr std::string_view kReference3 = "The Five-Year Mission Guide by Harlan Westbrook";
constexpr std::string_view kEndPrompt = "< Press any key to end game. >";

}  // namespace

// The work area of the question screen becomes the end screen; the frame and
// both bars stay around it.
void Quiz::EndGame(bool completed) {
  // The window confines the clearing to rows 4 to 22 and columns 2 to 79. The full window must be
  // back before the GotoXY calls below, which count from its corner.
  con_.Window(2, 4, 79, 22);
  con_.ClrScr();
  SetForeground(15, 0);
  con_.Window(1, 1, 80, 25);
  if (completed) {
    con_.GotoXY(15, 5);
    SetBackground(2, 7);
    SetBorderColor(4);
    con_.WriteLn(kCompletedHeading);
  } else {
    con_.GotoXY(20, 5);
    SetBackground(4, 7);
    SetBorderColor(2);
    con_.WriteLn(kEarlyHeading);
  }
  ShowRank();
  SetForeground(9, 9);
  con_.GotoXY(35, 10);
  con_.WriteLn("References:");
  SetForeground(6, 7);
  con_.GotoXY(20, 12);
  con_.WriteLn(kReference1);
  con_.GotoXY(17, 14);
  con_.WriteLn(kReference2);
  con_.GotoXY(17, 16);
  con_.WriteLn(kReference3);
  SetForeground(7, 7);
  SetBackground(0, 0);
  con_.GotoXY(26, 22);
  con_.Write(kEndPrompt);
  state_.LastKey = con_.ReadKey();
  Click();
  FlushKeyboard();
  ShowOrderingPage(false);
  // Callers rely on not getting control back: with all 100 questions asked, NextQuestion would go
  // on drawing numbers forever.
  ShowOtherTitlesAndExit();
}

}  // namespace quorble
