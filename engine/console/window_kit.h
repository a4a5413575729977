#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/console/console.h"
#include "engine/console/text_screen.h"

namespace quorble {

// The pop-up window kit: boxes that save the screen and the cursor beneath
// them and give both back when removed, last opened first, plus writes of a
// text at a position or centred on a row. Everything goes straight into the
// screen cells at absolute positions (1-based) with attribute
// background * 16 + text colour: the console's window, colours and cursor are
// never used, and nothing ever scrolls, not even at (80,25).
//
// A call that cannot be carried out (a rectangle off the screen, an unknown
// window type, too many boxes open) does nothing: the kit reports no errors.
class WindowKit {
 public:
  // Window types.
  // Single-line frame (218 191 192 217, 196 and 179), drawn at once, no shadow.
  static constexpr int kSingleFrame = 1;
  // Double-line frame (201 187 200 188, 205 and 186) that grows from the
  // centre, then a shadow of 219 in dark grey on black one column to the left
  // and one row below.
  static constexpr int kGrowingShadowed = 7;

  static constexpr int kMaxOpen = 4;
  // Host pause between two steps of a growing box.
  static constexpr int kGrowStepMs = 4;

  explicit WindowKit(Console& console) : con_(console) {}
  WindowKit(const WindowKit&) = delete;
  WindowKit& operator=(const WindowKit&) = delete;

  // Starts the kit with no box open.
  void Start() { open_ = 0; }

  // Saves the cells that the box (and its shadow) will cover, the cursor's
  // position and its scan lines reduced to their low four bits, then draws the
  // frame with a blank inside, every cell in the given colours.
  void MakeWindow(int left, int top, int right, int bottom, int textColor, int background,
                  int type);

  // Hides the cursor: start scan line 14, end line 0.
  void CursorOff();

  // The text, cut to 80 characters, from (x, y) along the row; cells past
  // column 80 are dropped.
  void WriteAt(int x, int y, int textColor, int background, std::string_view text);
  // As WriteAt, from column 40 - length div 2.
  void WriteCentered(int y, int textColor, int background, std::string_view text);

  // Puts back the cells, the cursor position and the saved scan lines of the
  // box opened last (a hidden cursor thereby comes back visible). The position
  // is given back through the console's current window, which is the whole
  // screen whenever a box is removed. With no box open it does nothing.
  void RemoveWindow();

  int OpenWindows() const { return open_; }

 private:
  struct Saved {
    int Left, Top, Right, Bottom;  // the covered rectangle, clipped to the screen
    int CursorX, CursorY;          // absolute
    std::uint8_t ScanStart, ScanEnd;
    std::array<Cell, TextScreen::kWidth * TextScreen::kHeight> Cells;
  };
  struct FrameChars {
    std::uint8_t TopLeft, TopRight, BottomLeft, BottomRight, Horizontal, Vertical;
  };

  void Save(Saved& s, int left, int top, int right, int bottom);
  void DrawBox(int left, int top, int right, int bottom, const FrameChars& frame,
               std::uint8_t attr);
  void Grow(int left, int top, int right, int bottom, const FrameChars& frame, std::uint8_t attr);
  void DrawShadow(int left, int top, int right, int bottom);

  Console& con_;
  std::array<Saved, kMaxOpen> saved_{};
  int open_ = 0;
};

}  // namespace quorble
