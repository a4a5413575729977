#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorble {

enum class TextMode : std::uint8_t {
  BW80 = 2,  // 80x25 black and white
  CO80 = 3,  // 80x25 colour
};

struct Cell {
  std::uint8_t Char = ' ';
  std::uint8_t Attr = 0x07;  // bits 0-3 text colour, 4-6 background, 7 blink
  bool operator==(const Cell&) const = default;
};

struct WindowRect {
  int Left, Top, Right, Bottom;  // absolute, 1-based, inclusive
};

// The 80x25 text screen as the original console drives it: cells, current
// attribute, window and cursor, with the BIOS video state (cursor scan lines
// and border colour) that the host shows. Allocates nothing.
class TextScreen {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  // The state found at program start: screen blank in the found attribute,
  // window the whole screen, current colours yellow (colour mode) or white.
  explicit TextScreen(TextMode mode = TextMode::CO80, std::uint8_t foundAttr = 0x07);

  void SetTextMode(TextMode mode);
  TextMode Mode() const { return mode_; }

  void SetWindow(int left, int top, int right, int bottom);
  const WindowRect& Window() const { return window_; }

  // Window-relative; ignored unless the cell lies in the window.
  void GotoXY(int x, int y);
  int WhereX() const { return cursorX_ - window_.Left + 1; }
  int WhereY() const { return cursorY_ - window_.Top + 1; }
  int CursorX() const { return cursorX_; }  // absolute
  int CursorY() const { return cursorY_; }

  void ClrScr();
  void ClrEol();
  void InsLine();

  void TextColor(int color);
  void TextBackground(int color);
  std::uint8_t Attr() const { return attr_; }

  // One character at the cursor with the control codes 8, 10 and 13; code 7
  // writes nothing (the caller sounds the bell).
  void Put(std::uint8_t ch);
  void Write(std::string_view text);

  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }
  // Direct cell access for writers that bypass the window (the window kit).
  void SetCell(int x, int y, Cell cell);

  // BIOS video state.
  void SetCursorScanLines(std::uint8_t start, std::uint8_t end);
  std::uint8_t CursorStart() const { return cursorStart_; }
  std::uint8_t CursorEnd() const { return cursorEnd_; }
  void SetBorder(std::uint8_t color);
  std::uint8_t Border() const { return border_; }

  // Bumped by every change, so a presenter can tell at once that nothing moved.
  std::uint64_t Version() const { return version_; }

 private:
  static int Index(int x, int y) { return (y - 1) * kWidth + (x - 1); }
  void LineFeed();
  void ScrollUp();
  void Fill(int left, int right, int y);
  void Touch() { ++version_; }

  std::array<Cell, kWidth * kHeight> cells_{};
  TextMode mode_;
  std::uint8_t normAttr_;
  std::uint8_t attr_;
  WindowRect window_{1, 1, kWidth, kHeight};
  int cursorX_ = 1;
  int cursorY_ = 1;
  std::uint8_t cursorStart_;
  std::uint8_t cursorEnd_;
  std::uint8_t border_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace quorble
