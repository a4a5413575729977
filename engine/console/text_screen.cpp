/*
 * Models the text page as cells changed through a window, a cursor and a current attribute. The
 * cursor is kept in absolute coordinates and stays inside the window: a new window or mode puts it
 * top left, GotoXY ignores targets outside, and Put wraps or scrolls at the edges. Cell and cursor
 * changes end in Touch; colour changes skip it because they only affect cells written later.
 */
#include "engine/console/text_screen.h"

#include <algorithm>

namespace quorble {

TextScreen::TextScreen(TextMode mode, std::uint8_t foundAttr)
    : mode_(mode),
      normAttr_(foundAttr & 0x7F),
      attr_(mode == TextMode::CO80 ? 0x0E : 0x0F),
      cursorStart_(mode == TextMode::CO80 ? 6 : 11),
      cursorEnd_(mode == TextMode::CO80 ? 7 : 12) {
  cells_.fill(Cell{' ', foundAttr});
}

void TextScreen::SetTextMode(TextMode mode) {
  mode_ = mode;
  window_ = {1, 1, kWidth, kHeight};
  attr_ = normAttr_;
  cells_.fill(Cell{' ', attr_});
  cursorX_ = 1;
  cursorY_ = 1;
  Touch();
}

void TextScreen::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || left > right || right > kWidth || top < 1 || top > bottom || bottom > kHeight) {
    return;
  }
  window_ = {left, top, right, bottom};
  cursorX_ = left;
  cursorY_ = top;
  Touch();
}

void TextScreen::GotoXY(int x, int y) {
  const int ax = window_.Left + x - 1;
  const int ay = window_.Top + y - 1;
  if (x < 1 || y < 1 || ax > window_.Right || ay > window_.Bottom) return;
  cursorX_ = ax;
  cursorY_ = ay;
  Touch();
}

void TextScreen::Fill(int left, int right, int y) {
  for (int x = left; x <= right; ++x) cells_[Index(x, y)] = Cell{' ', attr_};
}

void TextScreen::ClrScr() {
  for (int y = window_.Top; y <= window_.Bottom; ++y) Fill(window_.Left, window_.Right, y);
  cursorX_ = window_.Left;
  cursorY_ = window_.Top;
  Touch();
}

void TextScreen::ClrEol() {
  Fill(cursorX_, window_.Right, cursorY_);
  Touch();
}

void TextScreen::InsLine() {
  const int width = window_.Right - window_.Left + 1;
  // Runs from the bottom up, so each row is copied before the row above overwrites it.
  for (int y = window_.Bottom; y > cursorY_; --y) {
    std::copy_n(&cells_[Index(window_.Left, y - 1)], width, &cells_[Index(window_.Left, y)]);
  }
  Fill(window_.Left, window_.Right, cursorY_);
  Touch();
}

void TextScreen::TextColor(int color) {
  const std::uint8_t blink = color >= 16 ? 0x80 : 0x00;
  // Keeps the background: colour 20 on attribute 0x1E gives 0x10 | 0x04 | 0x80 = 0x94.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (color & 0x0F) | blink);
}

void TextScreen::TextBackground(int color) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

void TextScreen::ScrollUp() {
  const int width = window_.Right - window_.Left + 1;
  for (int y = window_.Top; y < window_.Bottom; ++y) {
    std::copy_n(&cells_[Index(window_.Left, y + 1)], width, &cells_[Index(window_.Left, y)]);
  }
  Fill(window_.Left, window_.Right, window_.Bottom);
}

void TextScreen::LineFeed() {
  if (cursorY_ < window_.Bottom) {
    ++cursorY_;
  } else {
    ScrollUp();
  }
}

void TextScreen::Put(std::uint8_t ch) {
  switch (ch) {
    case 7:
      // Returns before Touch, so the version stays the same.
      return;
    case 8:
      if (cursorX_ > window_.Left) --cursorX_;
      break;
    case 10:
      LineFeed();
      break;
    case 13:
      cursorX_ = window_.Left;
      break;
    default:
      cells_[Index(cursorX_, cursorY_)] = Cell{ch, attr_};
      if (cursorX_ < window_.Right) {
        ++cursorX_;
      } else {
        // The wrap comes with the character that fills the last column, so writing the window's
        // bottom-right cell scrolls it at once.
        cursorX_ = window_.Left;
        LineFeed();
      }
  }
  Touch();
}

void TextScreen::Write(std::string_view text) {
  for (char c : text) Put(static_cast<std::uint8_t>(c));
}

void TextScreen::SetCell(int x, int y, Cell cell) {
  if (x < 1 || x > kWidth || y < 1 || y > kHeight) return;
  cells_[Index(x, y)] = cell;
  Touch();
}

void TextScreen::SetCursorScanLines(std::uint8_t start, std::uint8_t end) {
  cursorStart_ = start;
  cursorEnd_ = end;
  Touch();
}

void TextScreen::SetBorder(std::uint8_t color) {
  border_ = color;
  Touch();
}

}  // namespace quorble
