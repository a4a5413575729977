// The renderer's bytes fed into a terminal emulator show the model's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/console/text_screen.h"
#include "engine/host/terminal/terminal_renderer.h"
#include "tests/host/support/vterm_screen.h"

namespace quorble {
namespace {

using testing::ShowsPage;
using testing::VtermScreen;

// Every code and many attributes, no two neighbours alike.
void FillPattern(TextScreen& s, int shift = 0) {
  for (int y = 1; y <= TextScreen::kHeight; ++y) {
    for (int x = 1; x <= TextScreen::kWidth; ++x) {
      const int i = (y - 1) * TextScreen::kWidth + (x - 1) + shift;
      s.SetCell(
          x, y,
          Cell{static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>((i * 7 + y) % 128)});
    }
  }
}

struct Terminal {
  const char* Name;
  ColourDepth Colours;
  bool BackColourErase;
};

class RendererPage : public ::testing::TestWithParam<Terminal> {
 protected:
  TerminalCaps Caps() const {
    TerminalCaps caps;
    caps.Colours = GetParam().Colours;
    caps.BackColourErase = GetParam().BackColourErase;
    return caps;
  }
};

TEST_P(RendererPage, FullPageShowsEveryCellWithoutScrolling) {
  TextScreen screen;
  FillPattern(screen);
  screen.GotoXY(17, 9);
  TerminalRenderer r(Caps());
  VtermScreen vt(80, 25);
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, 80, 25, true));
  EXPECT_TRUE(ShowsPage(vt, screen, GetParam().Colours));
  EXPECT_EQ(vt.Scrolled(), 0);
  EXPECT_EQ(vt.CursorX(), 17);
  EXPECT_EQ(vt.CursorY(), 9);
  EXPECT_EQ(r.Update(screen, 80, 25, true), "") << "nothing changed";

  // The same page in the black-and-white mode, in greys.
  screen.SetTextMode(TextMode::BW80);
  FillPattern(screen);
  vt.Feed(r.Update(screen, 80, 25, true));
  EXPECT_TRUE(ShowsPage(vt, screen, GetParam().Colours));
}

TEST_P(RendererPage, PartialUpdatesFollowTheModel) {
  TextScreen screen;
  screen.ClrScr();
  TerminalRenderer r(Caps());
  VtermScreen vt(80, 25);
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, 80, 25, true));

  // The bottom-right cell, which a terminal with autowrap would scroll.
  screen.SetCell(80, 25, Cell{219, 0x4E});
  // A run of text in one colour, and a second colour right after it.
  screen.GotoXY(5, 3);
  screen.TextColor(15);
  screen.TextBackground(1);
  screen.Write("Hello, crew");
  screen.TextColor(12);
  screen.Write("\x10\x11\x82");
  // A blank run in another background, as a cleared line leaves it.
  screen.GotoXY(30, 7);
  screen.TextBackground(4);
  screen.ClrEol();
  screen.SetCell(1, 1, Cell{'A', 0x07});
  const std::string bytes = r.Update(screen, 80, 25, true);
  vt.Feed(bytes);
  EXPECT_TRUE(ShowsPage(vt, screen, GetParam().Colours));
  EXPECT_EQ(vt.Scrolled(), 0);

  // A whole new page over the old one, then a page mostly like it.
  FillPattern(screen);
  vt.Feed(r.Update(screen, 80, 25, true));
  EXPECT_TRUE(ShowsPage(vt, screen, GetParam().Colours));
  FillPattern(screen, 1);
  vt.Feed(r.Update(screen, 80, 25, true));
  EXPECT_TRUE(ShowsPage(vt, screen, GetParam().Colours));
  EXPECT_EQ(vt.Scrolled(), 0);
}

TEST_P(RendererPage, OneChangedCellCostsAMoveAndTheCell) {
  TextScreen screen;
  FillPattern(screen);
  TerminalRenderer r(Caps());
  VtermScreen vt(80, 25);
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, 80, 25, true));
  Cell c = screen.At(40, 12);
  c.Char = 'Z';
  screen.SetCell(40, 12, c);
  const std::string bytes = r.Update(screen, 80, 25, true);
  vt.Feed(bytes);
  EXPECT_TRUE(ShowsPage(vt, screen, GetParam().Colours));
  // "\e[12;40H", at most one colour change of truecolour size, "Z", the cursor back.
  EXPECT_LE(bytes.size(), 8u + 40u + 1u + 8u) << bytes;
}

TEST_P(RendererPage, InvalidateRepaintsWhatTheTerminalLost) {
  TextScreen screen;
  FillPattern(screen);
  TerminalRenderer r(Caps());
  VtermScreen vt(80, 25);
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, 80, 25, true));
  vt.Feed("\x1b[m\x1b[2J\x1b(0\x1b[?7h");  // something else scribbled on it
  r.Invalidate();
  vt.Feed(r.Update(screen, 80, 25, true));
  EXPECT_TRUE(ShowsPage(vt, screen, GetParam().Colours));
  EXPECT_EQ(vt.Scrolled(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, RendererPage,
                         ::testing::Values(Terminal{"TrueColour", ColourDepth::TrueColour, true},
                                           Terminal{"Sixteen", ColourDepth::Sixteen, true},
                                           Terminal{"SixteenNoErase", ColourDepth::Sixteen, false},
                                           Terminal{"Eight", ColourDepth::Eight, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quorble

namespace quorble {
namespace {

TEST(RendererBytes, ARunOfOneColourIsOneMoveAndOneColourChange) {
  TextScreen screen;
  screen.ClrScr();
  TerminalRenderer r(TerminalCaps{});
  testing::VtermScreen vt(80, 25);
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, 80, 25, true));
  screen.GotoXY(1, 10);
  screen.TextColor(14);
  screen.TextBackground(1);
  screen.Write(std::string(80, 'Q'));
  const std::string bytes = r.Update(screen, 80, 25, true);
  // One move there, one colour change, the text, one move to the cursor.
  EXPECT_LE(bytes.size(), 5u + 8u + 80u + 5u) << bytes;
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x1b'), 3) << bytes;
  vt.Feed(bytes);
  EXPECT_TRUE(testing::ShowsPage(vt, screen, ColourDepth::Sixteen));
  // A busy loop that redraws the same page costs nothing.
  screen.GotoXY(1, 10);
  screen.Write(std::string(80, 'Q'));
  EXPECT_EQ(r.Update(screen, 80, 25, true), "");
}

}  // namespace
}  // namespace quorble
