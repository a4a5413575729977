/*
 * Draws framed boxes straight into the screen cells and takes them away in reverse order.
 * MakeWindow copies the cells beneath a box and the cursor into the next free slot, draws, and
 * only then counts the box as open; RemoveWindow puts the newest slot back. The open count is thus
 * both the depth of the stack and the index of the next free slot. The text writes leave that
 * stack alone, so text written inside a box vanishes with it.
 */
#include "engine/console/window_kit.h"

#include <algorithm>

namespace quorble {

namespace {

// The background fills the high four bits and the text colour the low four: 15 on 4 gives 4 * 16 +
// 15 = 79. A text colour above 15 would spill into the background.
constexpr std::uint8_t KitAttr(int textColor, int background) {
  return static_cast<std::uint8_t>(background * 16 + textColor);
}

constexpr int kShadowChar = 219;
constexpr std::uint8_t kShadowAttr = 0x08;  // dark grey on black

}  // namespace

void WindowKit::Save(Saved& s, int left, int top, int right, int bottom) {
  const TextScreen& screen = con_.Screen();
  s.Left = left;
  s.Top = top;
  s.Right = right;
  s.Bottom = bottom;
  s.CursorX = screen.CursorX();
  s.CursorY = screen.CursorY();
  s.ScanStart = screen.CursorStart() & 0x0F;
  s.ScanEnd = screen.CursorEnd() & 0x0F;
  // Cells are packed row by row from index 0, and RemoveWindow must walk them in the same order. A
  // rectangle of 10 by 3 uses the first 30 entries.
  std::size_t i = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) s.Cells[i++] = screen.At(x, y);
  }
}

void WindowKit::DrawBox(int left, int top, int right, int bottom, const FrameChars& frame,
                        std::uint8_t attr) {
  TextScreen& screen = con_.Screen();
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      std::uint8_t ch = ' ';
      const bool edgeX = x == left || x == right;
      const bool edgeY = y == top || y == bottom;
      if (edgeX && edgeY) {
        ch = y == top ? (x == left ? frame.TopLeft : frame.TopRight)
                      : (x == left ? frame.BottomLeft : frame.BottomRight);
      } else if (edgeY) {
        ch = frame.Horizontal;
      } else if (edgeX) {
        ch = frame.Vertical;
      }
      screen.SetCell(x, y, Cell{ch, attr});
    }
  }
}

void WindowKit::Grow(int left, int top, int right, int bottom, const FrameChars& frame,
                     std::uint8_t attr) {
  // The first box stands four by four around the centre, each side then moves
  // out by one per step until it reaches its final edge.
  const int cx = (left + right) / 2;
  const int cy = (top + bottom) / 2;
  // The clamps hold a box smaller than four by four to its final edges from the first step.
  int l = std::max(cx - 1, left);
  int r = std::min(cx + 2, right);
  int t = std::max(cy - 1, top);
  int b = std::min(cy + 2, bottom);
  for (;;) {
    DrawBox(l, t, r, b, frame, attr);
    // A side that has arrived waits for the others. For columns 20 to 60 and rows 5 to 15 the
    // first box covers 39-42 by 9-12; the rows are done after 4 steps, the columns after 19.
    if (l == left && r == right && t == top && b == bottom) return;
    con_.Delay(kGrowStepMs);
    l = std::max(l - 1, left);
    r = std::min(r + 1, right);
    t = std::max(t - 1, top);
    b = std::min(b + 1, bottom);
  }
}

void WindowKit::DrawShadow(int left, int top, int right, int bottom) {
  TextScreen& screen = con_.Screen();
  const Cell shade{kShadowChar, kShadowAttr};
  // The column starts one row below the top and includes the corner; the row beneath stops two
  // columns short of the right edge. Both stay within the rectangle MakeWindow saved, so removing
  // the box clears the shadow too.
  for (int y = top + 1; y <= bottom + 1; ++y) screen.SetCell(left - 1, y, shade);
  for (int x = left; x <= right - 2; ++x) screen.SetCell(x, bottom + 1, shade);
}

void WindowKit::MakeWindow(int left, int top, int right, int bottom, int textColor, int background,
                           int type) {
  if (open_ >= kMaxOpen) return;
  // Checked before anything is saved or drawn; a box needs at least two columns and two rows to
  // have four separate corners.
  if (left < 1 || top < 1 || right > TextScreen::kWidth || bottom > TextScreen::kHeight ||
      right <= left || bottom <= top) {
    return;
  }
  const std::uint8_t attr = KitAttr(textColor, background);
  Saved& s = saved_[static_cast<std::size_t>(open_)];
  switch (type) {
    case kSingleFrame:
      Save(s, left, top, right, bottom);
      DrawBox(left, top, right, bottom, {218, 191, 192, 217, 196, 179}, attr);
      break;
    case kGrowingShadowed:
      // The shadow falls outside the box; off the screen it is simply cut.
      Save(s, std::max(left - 1, 1), top, right, std::min(bottom + 1, TextScreen::kHeight));
      Grow(left, top, right, bottom, {201, 187, 200, 188, 205, 186}, attr);
      DrawShadow(left, top, right, bottom);
      break;
    default:
      return;
  }
  ++open_;
}

void WindowKit::CursorOff() { con_.VideoSetCursorShape(14, 0); }

void WindowKit::WriteAt(int x, int y, int textColor, int background, std::string_view text) {
  TextScreen& screen = con_.Screen();
  const std::uint8_t attr = KitAttr(textColor, background);
  const std::size_t n = std::min<std::size_t>(text.size(), TextScreen::kWidth);
  for (std::size_t i = 0; i < n; ++i) {
    const int cx = x + static_cast<int>(i);
    if (cx > TextScreen::kWidth) break;
    screen.SetCell(cx, y, Cell{static_cast<std::uint8_t>(text[i]), attr});
  }
}

void WindowKit::WriteCentered(int y, int textColor, int background, std::string_view text) {
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), TextScreen::kWidth));
  // The division drops the half: 11 characters start at 40 - 5 = 35 and end at column 45.
  WriteAt(40 - length / 2, y, textColor, background, text.substr(0, length));
}

void WindowKit::RemoveWindow() {
  if (open_ == 0) return;
  --open_;
  const Saved& s = saved_[static_cast<std::size_t>(open_)];
  TextScreen& screen = con_.Screen();
  std::size_t i = 0;
  for (int y = s.Top; y <= s.Bottom; ++y) {
    for (int x = s.Left; x <= s.Right; ++x) screen.SetCell(x, y, s.Cells[i++]);
  }
  const WindowRect& w = screen.Window();
  // GotoXY counts from the window's corner but the saved position is absolute: column 30 in a
  // window starting at column 10 becomes 21.
  con_.GotoXY(s.CursorX - w.Left + 1, s.CursorY - w.Top + 1);
  con_.VideoSetCursorShape(s.ScanStart, s.ScanEnd);
}

}  // namespace quorble
