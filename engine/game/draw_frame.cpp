#include "engine/game/quiz.h"

namespace quorble {

namespace {

constexpr char kDoubleRule = static_cast<char>(205);
constexpr char kSideBar = static_cast<char>(179);
constexpr char kTopLeft = static_cast<char>(213);
constexpr char kTopRight = static_cast<char>(184);
constexpr char kBottomLeft = static_cast<char>(212);
constexpr char kBottomRight = static_cast<char>(190);

}  // namespace

// Drawn on rows 1-24 and pushed down by a line inserted at row 8, so that the
// bottom-right cell, which would scroll the screen, is never written.
void Quiz::DrawFrame(int textColor, int background, std::initializer_list<int> ruledRows) {
  SetForeground(textColor, 0);
  SetBackground(background, 7);
  for (int x = 2; x <= 79; ++x) {
    for (int y : ruledRows) {
      con_.GotoXY(x, y);
      con_.Write(kDoubleRule);
    }
  }
  con_.GotoXY(1, 1);
  con_.Write(kTopLeft);
  con_.GotoXY(80, 1);
  con_.Write(kTopRight);
  con_.GotoXY(1, 24);
  con_.Write(kBottomLeft);
  con_.GotoXY(80, 24);
  con_.Write(kBottomRight);

  SetBackground(0, 0);
  con_.GotoXY(1, 8);
  con_.InsLine();

  SetBackground(background, 7);
  for (int y = 2; y <= 24; ++y) {
    con_.GotoXY(1, y);
    con_.Write(kSideBar);
    con_.GotoXY(80, y);
    con_.Write(kSideBar);
  }
}

}  // namespace quorble
