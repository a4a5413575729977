/*
 * Cycles the title banner until a key, then shows the instructions page and waits again. In the
 * shareware edition a pop-up box then sets RevealAnswer; the ordered edition leaves it alone here.
 * The waits only test for a key, so each is followed by FlushKeyboard, which keeps one key from
 * dismissing two pages. The box relies on the window kit that RunQuiz starts for the shareware
 * edition.
 */
#include <cstdint>

#include "engine/console/counted_text.h"
#include "engine/game/banner_letters.h"
#include "engine/game/quiz.h"
#include "engine/game/title_texts.h"

namespace quorble {

void Quiz::ShowTitleAndInstructions() {
  // The title banner: redrawn in place every cycle, only its colours change.
  con_.TextMode(state_.ColorScreen ? TextMode::CO80 : TextMode::BW80);
  SetBackground(0, 0);
  con_.ClrScr();
  SetCursorShape(CursorKind::HiddenCursor);
  std::int16_t cycle = 0;
  Text credit = kBannerCreditStart;
  credit += NumberText(profile_.VersionNumber);
  credit += " ";
  for (;;) {
    cycle = static_cast<std::int16_t>(cycle + 1);  // wraps after 32767
    // The border and the three blocks take four picks a cycle, and PickRandomColor avoids its last
    // four, so all four differ.
    SetBorderColor(PickRandomColor());
    SetForeground(14, 9);
    con_.GotoXY(26, 2);
    con_.WriteLn(kPublisherLine);
    con_.WriteLn();
    SetForeground(PickRandomColor(), 7);
    for (std::string_view row : BannerBlock1()) con_.WriteLn(row);
    con_.WriteLn();
    // Tested between blocks as well as after the pause, so a key doesn't have to wait for the
    // whole cycle.
    if (con_.KeyPressed()) break;
    SetForeground(PickRandomColor(), 7);
    for (std::string_view row : BannerBlock2()) con_.WriteLn(row);
    con_.WriteLn();
    if (con_.KeyPressed()) break;
    SetForeground(PickRandomColor(), 7);
    if (Shareware()) {
      for (std::string_view row : VolumeOneLabel()) con_.WriteLn(row);
      con_.WriteLn();
    } else {
      con_.WriteLn();
      Text line;
      for (int i = 0; i < profile_.BannerLineIndent; ++i) line += " ";
      line += "--- VOLUME ";
      line += profile_.RomanNumeral;
      line += " ---";
      con_.WriteLn(line);
      con_.WriteLn();
      con_.WriteLn();
    }
    SetForeground(0, 0);
    SetBackground(1, 7);
    con_.GotoXY(21, con_.WhereY());
    con_.Write(credit);
    SetBackground(0, 0);
    // The prompt first appears in cycle 110. The cycle pauses alone put that at about 88 seconds
    // with the shareware pause of 800 ms, and about 10 seconds with the ordered pause of 90 ms.
    if (cycle % 110 == 0) {
      if (state_.SoundOn) con_.Sound(400);
      SetForeground(31, 31);
      con_.GotoXY(32, 25);
      con_.Write(kPressAnyKey);
      con_.Delay(99);
      con_.NoSound();
    }
    con_.Delay(profile_.BannerCyclePause);
    if (con_.KeyPressed()) break;
  }
  Click();
  FlushKeyboard();

  // The instructions page.
  SetBackground(1, 0);
  con_.ClrScr();
  SetCursorShape(CursorKind::HiddenCursor);
  SetBorderColor(1);
  Text plate;
  plate += " ";
  plate += profile_.VolumeTitle;
  plate += " ";
  Text upperBar;
  Text lowerBar;
  // Code page 437 half blocks, as many as the plate is wide: a 22-character title gives 24, over
  // columns 28 to 51.
  for (std::size_t i = 0; i < plate.Length(); ++i) {
    upperBar += "\xDC";
    lowerBar += "\xDF";
  }
  SetBackground(1, 0);
  SetForeground(15, 7);
  con_.GotoXY(26, 1);
  con_.Write(kPublisherLine);
  SetForeground(4, 7);
  con_.GotoXY(28, 2);
  con_.Write(upperBar);
  SetBackground(4, 7);
  SetForeground(14, 0);
  con_.GotoXY(28, 3);
  con_.Write(plate);
  SetBackground(1, 0);
  SetForeground(4, 7);
  con_.GotoXY(28, 4);
  con_.Write(lowerBar);
  SetBackground(1, 0);
  con_.GotoXY(27, 5);
  SetForeground(15, 9);
  con_.Write(kInstructionsAuthorLine);
  con_.GotoXY(1, 7);
  SetForeground(11, 7);
  for (std::string_view row : Shareware() ? kSharewareInstructions : kOrderedInstructions) {
    if (row.size() == 80) {
      con_.Write(row);  // fills the row: the cursor wraps by itself
    } else {
      con_.WriteLn(row);
    }
  }
  SetForeground(0, 7);
  con_.GotoXY(32, 25);
  con_.Write(kPressAnyKey);
  // The random draws made during this wait make later picks depend on when the player presses a
  // key.
  StirUntilKey();
  Click();
  FlushKeyboard();
  if (!Shareware()) return;

  // The answer method, in a box over the instructions.
  const int boxBackground = state_.ColorScreen ? 2 : 7;
  kit_.MakeWindow(10, 7, 70, 18, 0, boxBackground, WindowKit::kGrowingShadowed);
  kit_.CursorOff();
  int boxText = state_.ColorScreen ? 15 : 0;
  kit_.WriteCentered(9, boxText, boxBackground, "CHOOSE THE ANSWER METHOD");
  kit_.WriteAt(14, 11, boxText, boxBackground,
               "1) Correct answer is shown on missed questions. (Easy)");
  kit_.WriteAt(14, 13, boxText, boxBackground,
               "2) Correct answer is NOT revealed on missed questions.");
  kit_.WriteCentered(16, boxText, boxBackground, "Please press 1 or 2? [default = 1]");
  // A key typed before the question was up must not answer it.
  FlushKeyboard();
  state_.LastKey = con_.ReadKey();
  boxText = 0;
  // Any key but 2 takes the default, so Enter also turns the reveal on.
  if (UpCase(state_.LastKey) == '2') {
    state_.RevealAnswer = false;
    // Either message is longer than the 34-character question on this row, so it covers it
    // completely.
    kit_.WriteCentered(16, boxText, boxBackground,
                       "THE CORRECT WILL NOT BE REVEALED ON MISSED QUESTIONS!");
  } else {
    state_.RevealAnswer = true;
    kit_.WriteCentered(16, boxText, boxBackground,
                       " THE CORRECT ANSWER WILL BE REVEALED ON MISSED QUESTIONS.");
  }
  FlushKeyboard();
  con_.Delay(3500);
  kit_.RemoveWindow();
  SetCursorShape(CursorKind::HiddenCursor);  // the removal brought the cursor back
}

}  // namespace quorble
