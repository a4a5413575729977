/*
 * Draws the ordering page and waits for a key. The frame and title use full-screen coordinates,
 * the text uses the window inside the frame, and the prompt uses the full screen again. At start
 * the page pauses before it accepts a key; otherwise the order notice keeps changing colour during
 * the wait. A lower-case q ends the program, and any other key returns to the caller.
 */
#include <cstdint>

#include "engine/game/publisher_texts.h"
#include "engine/game/quiz.h"

namespace quorble {

void Quiz::ShowOrderingPage(bool AtStart) {
  SetBackground(0, 0);
  con_.ClrScr();
  DrawFrame(9, 4, {1, 24});
  con_.GotoXY(28, 1);
  SetForeground(9, 0);
  con_.Write('\x10');
  SetForeground(15, 0);
  con_.Write(" ");
  con_.Write(profile_.VolumeTitle);
  con_.Write(" ");
  SetForeground(9, 0);
  con_.Write('\x11');

  // The text, in the window inside the frame.
  con_.Window(2, 2, 79, 24);
  SetBackground(0, 0);
  SetForeground(2, 9);
  con_.GotoXY(25, 1);
  con_.Write("An Ombrix Software Production");
  SetForeground(2, 7);
  con_.GotoXY(27, 2);
  con_.Write(kOrderingCredit);
  SetForeground(11, 7);
  con_.GotoXY(17, 4);
  con_.Write(profile_.VolumeTitle);
  con_.Write(" is a ");
  SetForeground(15, 9);
  con_.Write("shareware");
  SetForeground(11, 7);
  con_.WriteLn(" program.");
  SetForeground(3, 7);
  con_.Write("If you ");
  // Both words have five letters, so the line is 7 + 5 + 65 = 77 characters, one short of
  // wrapping.
  con_.Write(AtStart ? "enjoy" : "liked");
  con_.WriteLn(kAppealRest);
  con_.Write(kAppealSecondLine);  // fills the row and wraps
  con_.GotoXY(8, con_.WhereY());
  // Row 7 of the window, remembered for the recolouring loop below.
  const std::int16_t NoticeRow = static_cast<std::int16_t>(con_.WhereY());
  SetForeground(15, 0);
  SetBackground(1, 7);
  con_.WriteLn(kOrderNotice);
  SetBackground(0, 0);
  SetForeground(3, 7);
  con_.WriteLn(kVolumesParagraph[0]);
  con_.Write(kVolumesParagraph[1]);
  con_.WriteLn(kVolumesParagraph[2]);
  con_.Write(kVolumesParagraph[3]);
  con_.WriteLn(kVolumesParagraph[4]);
  con_.WriteLn();
  con_.WriteLn(kHowToOrderParagraph[0]);
  con_.Write(kHowToOrderParagraph[1]);
  con_.WriteLn(kHowToOrderParagraph[2]);
  con_.WriteLn();
  con_.WriteLn();
  SetForeground(15, 15);
  con_.Write("Special Offer: ");
  SetForeground(3, 7);
  con_.WriteLn(kSpecialOffer);
  con_.WriteLn();
  con_.Write("Please make checks payable to:      ");
  SetForeground(14, 15);
  con_.WriteLn("Ombrix Software");
  con_.GotoXY(37, con_.WhereY());
  con_.WriteLn(kAddressLine1);
  con_.GotoXY(37, con_.WhereY());
  con_.Write(kAddressLine2);  // the window's last row: no line end
  // The telephone number shares the last row, left of the address, which starts at column 37.
  con_.GotoXY(1, con_.WhereY());
  SetForeground(3, 7);
  con_.Write("Phone #: ");
  SetForeground(14, 15);
  con_.Write(kTelephoneNumber);
  SetForeground(2, 7);
  con_.GotoXY(66, 22);
  con_.Write("Thank you,");
  con_.GotoXY(66, 23);
  con_.Write(kAuthorName);

  // The prompt in the bottom border, and the key.
  con_.Window(1, 1, 80, 25);
  SetBackground(4, 7);
  con_.GotoXY(32, 25);
  if (AtStart) con_.Delay(profile_.OrderingPagePause);
  // Drops keys typed during the pause, so they can't dismiss the page.
  FlushKeyboard();
  SetForeground(25, 16);
  con_.Write('\x10');
  SetForeground(0, 0);
  con_.Write(" PRESS ANY KEY. ");
  SetForeground(25, 16);
  con_.Write('\x11');
  do {
    SetBackground(1, 7);
    if (!AtStart) {
      const int c = PickRandomColor();
      SetForeground(c, 0);
      // The window began at column 2, row 2, so its column 8, row 7 is column 9, row 8 here.
      con_.GotoXY(9, NoticeRow + 1);
      con_.Write(kOrderNotice);
    }
  } while (!con_.KeyPressed());
  state_.LastKey = con_.ReadKey();
  if (state_.LastKey == 'q') {  // lower case only: "Q" leaves like any key
    SetCursorShape(CursorKind::NormalCursor);
    con_.Halt(0);
  }
  Click();
  FlushKeyboard();
}

}  // namespace quorble
