#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/console/text_screen.h"
#include "engine/host/terminal/terminal_caps.h"

struct VTerm;

namespace quorble::testing {

// A terminal emulator (libvterm) to feed a renderer's bytes into and read
// back what a player would see. Positions are 1-based.
class VtermScreen {
 public:
  // A colour as the emulator holds it: the default, a palette index or RGB.
  struct Colour {
    enum class Kind { Default, Indexed, Rgb } Kind = Kind::Default;
    int Index = 0;
    std::uint32_t Rgb = 0;  // 0xRRGGBB
    bool operator==(const Colour&) const = default;
  };
  struct CellView {
    std::string Text;  // UTF-8; a blank cell reads " "
    Colour Fg, Bg;
    bool Bold = false;
    bool Reverse = false;
  };

  VtermScreen(int cols, int rows);
  ~VtermScreen();
  VtermScreen(const VtermScreen&) = delete;
  VtermScreen& operator=(const VtermScreen&) = delete;

  void Feed(std::string_view bytes);
  void Resize(int cols, int rows);

  CellView At(int x, int y) const;
  // The text of columns left..right of row y.
  std::string Row(int y, int left, int right) const;
  int CursorX() const;
  int CursorY() const;
  bool CursorVisible() const { return cursorVisible_; }
  bool CursorBlinks() const { return cursorBlink_; }
  int CursorShape() const { return cursorShape_; }  // VTERM_PROP_CURSORSHAPE_*
  // Lines scrolled off the top since the start or the last Resize.
  int Scrolled() const { return scrolled_; }

  static Colour Indexed(int i) { return {Colour::Kind::Indexed, i, 0}; }
  static Colour Rgb(std::uint32_t rgb) { return {Colour::Kind::Rgb, 0, rgb}; }

 private:
  VTerm* vt_;
  bool cursorVisible_ = true;
  bool cursorBlink_ = false;
  int cursorShape_ = 1;
  int scrolled_ = 0;

  friend struct VtermCallbacks;
};

// The PC colour as the player should see it in `depth`: the ANSI index or
// the CGA's RGB value, as greys in the black-and-white mode.
// `text`: the colour is a text colour, which the black-and-white mode shows
// by its intensity rather than its brightness.
VtermScreen::Colour ExpectedColour(int colour, ColourDepth depth, TextMode mode, bool text = false);

// Every cell of the 80x25 page, placed at (left + 1, top + 1), shows the model's
// glyph in its colours (with colours; its text in a blink's "on" phase).
::testing::AssertionResult ShowsPage(const VtermScreen& vt, const TextScreen& screen,
                                     ColourDepth depth, int left = 0, int top = 0);

}  // namespace quorble::testing
