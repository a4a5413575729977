/*
 * Asks the player for colour or monochrome and for sound on or off, then clears the screen and
 * hides the cursor for what follows. Each answer is a single key, and a key that is not understood
 * keeps the default shown.
 */
#include "engine/console/counted_text.h"
#include "engine/game/publisher_texts.h"
#include "engine/game/quiz.h"

namespace quorble {

// Runs in the text mode found at start, with the console's start-up colours.
void Quiz::AskStartupOptions() {
  con_.Randomize();
  // Set before the first SetForeground, which picks its colour by this flag.
  state_.ColorScreen = true;
  SetBorderColor(4);
  con_.ClrScr();
  SetForeground(15, 15);
  con_.GotoXY(29, 2);
  con_.Write(profile_.VolumeTitle);
  if (!Shareware()) {
    SetForeground(7, 7);
    con_.GotoXY(1, 23);
    con_.WriteLn(kDistributionNotice[0]);
    con_.WriteLn(kDistributionNotice[1]);
    con_.Write(kDistributionNotice[2]);  // the bottom row: a line end would scroll
  }
  SetBackground(0, 0);
  SetForeground(9, 9);

  con_.GotoXY(26, 10);
  con_.Write("Color or Monochrome (C/M)? C");
  SetCursorShape(CursorKind::BlockCursor);
  // Steps back onto the default letter just written, so the cursor stands on it.
  con_.GotoXY(con_.WhereX() - 1, con_.WhereY());
  FlushKeyboard();
  StirUntilKey();
  state_.LastKey = con_.ReadKey();
  if (UpCase(state_.LastKey) == 'M') state_.ColorScreen = false;
  FlushKeyboard();
  con_.GotoXY(26, 10);
  con_.Write("                              ");

  con_.GotoXY(26, 14);
  con_.Write("Do you want sound ON (Y/N)? Y");
  con_.GotoXY(con_.WhereX() - 1, con_.WhereY());
  FlushKeyboard();
  StirUntilKey();
  state_.LastKey = con_.ReadKey();
  state_.SoundOn = UpCase(state_.LastKey) != 'N';
  // Comes after SoundOn is set, so it is heard only if sound was left on.
  Click();
  FlushKeyboard();

  con_.ClrScr();
  SetBorderColor(0);
  SetCursorShape(CursorKind::HiddenCursor);
}

}  // namespace quorble
