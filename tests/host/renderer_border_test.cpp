// The page in terminals of other sizes: centred in the border colour when
// larger, a notice when smaller, the whole page back once large enough.
#include <gtest/gtest.h>

#include <string>

#include "engine/console/text_screen.h"
#include "engine/host/terminal/terminal_renderer.h"
#include "tests/host/support/vterm_screen.h"

namespace quorble {
namespace {

using testing::ExpectedColour;
using testing::ShowsPage;
using testing::VtermScreen;

TextScreen BluePage() {
  TextScreen screen;
  screen.TextBackground(1);
  screen.ClrScr();
  screen.Write("Top left");
  screen.SetCell(80, 25, Cell{'#', 0x1F});
  screen.SetBorder(4);
  return screen;
}

// Every terminal cell outside the page is a blank in the border colour.
::testing::AssertionResult MarginIs(const VtermScreen& vt, int cols, int rows, int left, int top,
                                    VtermScreen::Colour colour) {
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols; ++x) {
      if (x > left && x <= left + 80 && y > top && y <= top + 25) continue;
      const VtermScreen::CellView c = vt.At(x, y);
      if (c.Text != " " || !(c.Bg == colour)) {
        return ::testing::AssertionFailure() << "margin cell (" << x << "," << y << ") shows \""
                                             << c.Text << "\" on " << c.Bg.Index << "/" << c.Bg.Rgb;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct Size {
  int Cols, Rows;
  int Left, Top;  // where the page lands
  bool Erase;     // the terminal erases in the current background
};

class RendererMargin : public ::testing::TestWithParam<Size> {};

TEST_P(RendererMargin, PageIsCentredInTheBorderColour) {
  const Size s = GetParam();
  TerminalCaps caps;
  caps.BackColourErase = s.Erase;
  TextScreen screen = BluePage();
  screen.GotoXY(3, 4);
  TerminalRenderer r(caps);
  VtermScreen vt(s.Cols, s.Rows);
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, s.Cols, s.Rows, true));
  EXPECT_TRUE(ShowsPage(vt, screen, caps.Colours, s.Left, s.Top));
  EXPECT_TRUE(
      MarginIs(vt, s.Cols, s.Rows, s.Left, s.Top, ExpectedColour(4, caps.Colours, TextMode::CO80)));
  EXPECT_EQ(vt.CursorX(), s.Left + 3);
  EXPECT_EQ(vt.CursorY(), s.Top + 4);
  EXPECT_EQ(vt.Scrolled(), 0);

  // A bright border and a change inside the page.
  screen.SetBorder(14);
  screen.SetCell(40, 13, Cell{'*', 0x1E});
  vt.Feed(r.Update(screen, s.Cols, s.Rows, true));
  EXPECT_TRUE(ShowsPage(vt, screen, caps.Colours, s.Left, s.Top));
  EXPECT_TRUE(MarginIs(vt, s.Cols, s.Rows, s.Left, s.Top,
                       ExpectedColour(14, caps.Colours, TextMode::CO80)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RendererMargin,
                         ::testing::Values(Size{80, 25, 0, 0, true}, Size{100, 30, 10, 2, true},
                                           Size{100, 30, 10, 2, false}, Size{81, 26, 0, 0, true},
                                           Size{133, 50, 26, 12, false}));

TEST(RendererResize, SmallerShowsANoticeAndLargerRepaintsThePage) {
  TerminalCaps caps;
  caps.BackColourErase = true;
  TextScreen screen = BluePage();
  TerminalRenderer r(caps);
  VtermScreen vt(100, 30);
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, 100, 30, true));

  vt.Resize(70, 20);
  vt.Feed(r.Update(screen, 70, 20, true));
  std::string all;
  for (int y = 1; y <= 20; ++y) all += vt.Row(y, 1, 70) + "\n";
  EXPECT_NE(all.find("80x25"), std::string::npos) << all;
  EXPECT_NE(all.find("70x20"), std::string::npos) << all;
  EXPECT_EQ(all.find("Top left"), std::string::npos) << "no part of the page";
  EXPECT_FALSE(vt.CursorVisible());
  EXPECT_TRUE(vt.At(1, 1).Bg == VtermScreen::Colour{}) << "the notice is plain";

  // The game goes on meanwhile; the notice stays as it is.
  screen.Write(" and more");
  EXPECT_EQ(r.Update(screen, 70, 20, true), "");

  // One column short is still too small; a notice line fits the width.
  vt.Resize(79, 25);
  vt.Feed(r.Update(screen, 79, 25, true));
  all.clear();
  for (int y = 1; y <= 25; ++y) all += vt.Row(y, 1, 79) + "\n";
  EXPECT_NE(all.find("79x25"), std::string::npos) << all;

  vt.Resize(90, 27);
  vt.Feed(r.Update(screen, 90, 27, true));
  EXPECT_TRUE(ShowsPage(vt, screen, caps.Colours, 5, 1));
  EXPECT_TRUE(MarginIs(vt, 90, 27, 5, 1, ExpectedColour(4, caps.Colours, TextMode::CO80)));
  EXPECT_TRUE(vt.CursorVisible());
}

TEST(RendererResize, ATinyTerminalGetsWhatFitsOfTheNotice) {
  TextScreen screen;
  TerminalRenderer r(TerminalCaps{});
  VtermScreen vt(12, 3);
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, 12, 3, true));
  EXPECT_EQ(vt.Scrolled(), 0);
  EXPECT_EQ(r.Update(screen, 0, 0, true), "") << "no size, nothing to draw";
}

}  // namespace
}  // namespace quorble
