#include "engine/game/publisher_texts.h"
#include "engine/game/quiz.h"

namespace quorble {

void Quiz::ShowOtherTitlesAndExit() {
  SetForeground(7, 7);
  SetBorderColor(0);
  SetBackground(0, 0);
  con_.ClrScr();
  con_.GotoXY(29, 1);
  con_.Write(profile_.VolumeTitle);
  con_.GotoXY(26, 2);
  con_.Write("An Ombrix Software Production");
  con_.GotoXY(1, con_.WhereY() + 2);
  const auto write = [this](auto& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // A line as wide as the screen wraps by itself; the last one ends the
      // page without a line end so nothing scrolls.
      if (lines[i].size() == 80 || i + 1 == lines.size()) {
        con_.Write(lines[i]);
      } else {
        con_.WriteLn(lines[i]);
      }
    }
  };
  if (Shareware()) {
    write(kSharewareOtherTitles);
  } else {
    write(kOrderedOtherTitles);
  }
  SetCursorShape(CursorKind::NormalCursor);
  FlushKeyboard();
  con_.Halt(0);
}

}  // namespace quorble
