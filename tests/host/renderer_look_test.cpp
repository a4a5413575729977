// How cells, blink, the black-and-white mode and the cursor look in the
// terminal, and what is left behind at the end.
#include <gtest/gtest.h>
#include <vterm.h>

#include <string>

#include "engine/console/text_screen.h"
#include "engine/host/terminal/terminal_renderer.h"
#include "tests/host/support/vterm_screen.h"

namespace quorble {
namespace {

using testing::ExpectedColour;
using testing::ShowsPage;
using testing::VtermScreen;

// A renderer with its emulator, started on an 80x25 terminal.
struct Shown {
  // Begin goes to the emulator before any page, as a real terminal would get it. Both members are
  // already built when the constructor body runs.
  explicit Shown(const TerminalCaps& caps = {}) : r(caps) { vt.Feed(r.Begin()); }
  // The bytes are returned as well as fed, so a test can check what was sent and not only how it
  // looks. An empty string means that nothing had to change.
  std::string Show(const TextScreen& s, bool blinkOn = true) {
    std::string bytes = r.Update(s, 80, 25, blinkOn);
    vt.Feed(bytes);
    return bytes;
  }
  TerminalRenderer r;
  VtermScreen vt{80, 25};
};

TEST(RendererBlink, BlinkingTextShowsOnlyInTheOnPhase) {
  TextScreen screen;
  screen.GotoXY(10, 5);
  // Colours from 16 up blink: 25 is 16 + 9. The 15 set further down is below 16, so the
  // exclamation mark stays steady.
  screen.TextColor(25);  // blinking light blue
  screen.TextBackground(4);
  screen.Write("Go");
  screen.TextColor(15);
  screen.Write("!");
  Shown t;
  EXPECT_TRUE(t.r.HasBlink(screen));
  t.Show(screen, true);
  EXPECT_EQ(t.vt.Row(5, 10, 12), "Go!");
  t.Show(screen, false);
  // In the off phase the blinking characters are sent as blanks, while their background stays, as
  // the next check shows.
  EXPECT_EQ(t.vt.Row(5, 10, 12), "  !");
  EXPECT_TRUE(t.vt.At(10, 5).Bg == ExpectedColour(4, ColourDepth::Sixteen, TextMode::CO80));
  EXPECT_EQ(t.Show(screen, false), "") << "same phase, nothing to send";
  t.Show(screen, true);
  EXPECT_EQ(t.vt.Row(5, 10, 12), "Go!");
  EXPECT_TRUE(ShowsPage(t.vt, screen, ColourDepth::Sixteen));
}

TEST(RendererBlink, BlankBlinkingCellsNeedNoBlinkPhases) {
  TextScreen screen;
  screen.TextColor(31);
  screen.Write("   ");
  // A blank has no foreground to switch, so both phases would look the same and no redraw is
  // needed for them. The renderer is a fresh one that has shown nothing: the answer comes from the
  // model passed in.
  EXPECT_FALSE(Shown().r.HasBlink(screen));
  screen.Write("x");
  EXPECT_TRUE(Shown().r.HasBlink(screen));
}

struct Grey {
  int Attr;
  int Fg16, Bg16;       // ANSI indexes with 16 colours
  std::uint32_t FgRgb;  // the grey with 24-bit colour
};

TEST(RendererBlackAndWhite, ColoursShowAsGreys) {
  // Foregrounds keep little more than their brightness: blue, 0x01, shows as 7 like normal grey,
  // and light blue, 0x09, as 15 like white. Only 0 and 8 keep an index of their own. Backgrounds
  // differ: in 0x1E the blue 1 becomes black 0, but in 0x4A the red 4 becomes dark grey 8.
  const Grey kGreys[] = {
      {0x07, 7, 0, 0xAAAAAA},  {0x70, 0, 7, 0x000000},  {0x0F, 15, 0, 0xFFFFFF},
      {0x09, 15, 0, 0xFFFFFF}, {0x1E, 15, 0, 0xFFFFFF}, {0x4A, 15, 8, 0xFFFFFF},
      {0x01, 7, 0, 0xAAAAAA},  {0x08, 8, 0, 0x555555},
  };
  TextScreen screen(TextMode::BW80);
  for (int i = 0; i < static_cast<int>(std::size(kGreys)); ++i) {
    // Each attribute gets a cell of its own in the top row, so entry i is read back at column 1 +
    // i.
    screen.SetCell(1 + i, 1, Cell{'M', static_cast<std::uint8_t>(kGreys[i].Attr)});
  }
  TerminalCaps sixteen;
  TerminalCaps truecolour;
  truecolour.Colours = ColourDepth::TrueColour;
  Shown a(sixteen), b(truecolour);
  a.Show(screen);
  b.Show(screen);
  for (int i = 0; i < static_cast<int>(std::size(kGreys)); ++i) {
    SCOPED_TRACE(kGreys[i].Attr);
    EXPECT_TRUE(a.vt.At(1 + i, 1).Fg == VtermScreen::Indexed(kGreys[i].Fg16));
    EXPECT_TRUE(a.vt.At(1 + i, 1).Bg == VtermScreen::Indexed(kGreys[i].Bg16));
    EXPECT_TRUE(b.vt.At(1 + i, 1).Fg == VtermScreen::Rgb(kGreys[i].FgRgb));
  }
  EXPECT_TRUE(ShowsPage(a.vt, screen, ColourDepth::Sixteen));
  EXPECT_TRUE(ShowsPage(b.vt, screen, ColourDepth::TrueColour));
}

TEST(RendererColours, WithoutColoursBrightIsBoldAndLightBackgroundsReverse) {
  struct Case {
    int Attr;
    bool Bold, Reverse;
  };
  // The low digit decides on bold, which is set from 8 up, and the high digit on reverse, which
  // among these cases only 7 sets. So 0x7F has both, 0x74 is reversed but not bold, and 0x4E is
  // bold on a background that is left plain.
  const Case kCases[] = {{0x07, false, false}, {0x0F, true, false}, {0x70, false, true},
                         {0x1F, true, false},  {0x4E, true, false}, {0x7F, true, true},
                         {0x74, false, true},  {0x2F, true, false}};
  TextScreen screen;
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    screen.SetCell(1 + i, 1, Cell{'M', static_cast<std::uint8_t>(kCases[i].Attr)});
  }
  TerminalCaps caps;
  caps.Colours = ColourDepth::None;
  Shown t(caps);
  t.Show(screen);
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    SCOPED_TRACE(kCases[i].Attr);
    const VtermScreen::CellView c = t.vt.At(1 + i, 1);
    EXPECT_EQ(c.Bold, kCases[i].Bold);
    EXPECT_EQ(c.Reverse, kCases[i].Reverse);
    // No colour may be sent at all: the foreground must still be the terminal's default.
    EXPECT_TRUE(c.Fg == VtermScreen::Colour{});
  }
}

// The two ways terminals reach the line-drawing set: xterm designates it
// straight into G0; screen, tmux and the VT100 shift to G1, which must first
// be designated by the entry's enacs.
struct LineDrawingForm {
  const char* Name;
  const char* Enable;
  const char* Enter;
  const char* Exit;
};

// gtest finds this by argument lookup when it prints a parameter. Without it the raw bytes of the
// struct would be printed, pointers included, and these can change from run to run.
void PrintTo(const LineDrawingForm& form, std::ostream* os) { *os << form.Name; }

class RendererGlyphs : public ::testing::TestWithParam<LineDrawingForm> {};

TEST_P(RendererGlyphs, WithoutUtf8FramesUseTheLineDrawingSet) {
  TerminalCaps caps;
  caps.Utf8 = false;
  caps.EnableAcs = GetParam().Enable;
  caps.EnterAcs = GetParam().Enter;
  caps.ExitAcs = GetParam().Exit;
  // Each pair is a VT100 line-drawing code followed by the byte that selects it on this terminal,
  // here the same one. The arrows have no pair, which is why codes 0x10 and 0x11 are expected as
  // plain > and <.
  caps.AcsPairs = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  TextScreen screen;
  screen.GotoXY(1, 2);
  // The literal is split after \x10 because the letters of Caf are hex digits and would be read as
  // part of the escape. Code 0x82 is an e with an acute accent, which is shown as a plain e
  // without UTF-8.
  screen.Write(
      "\xD5\xCD\xB8 \x10"
      "Caf\x82\x11 \xB3"
      "x\xB3");
  Shown t(caps);
  t.Show(screen);
  // Double frames have no line-drawing form and take the single one.
  EXPECT_EQ(t.vt.Row(2, 1, 14), "┌─┐ >Cafe< │x│");
  // Left in the plain set: what the shell writes next reads as itself.
  t.vt.Feed(t.r.End(screen, 80, 25));
  // In the line-drawing set q and x are the horizontal and the vertical line, so they would show
  // as lines if that set were still in use.
  t.vt.Feed("\x1b[5;1Hqx");
  EXPECT_EQ(t.vt.Row(5, 1, 2), "qx");
}

INSTANTIATE_TEST_SUITE_P(Forms, RendererGlyphs,
                         ::testing::Values(LineDrawingForm{"Xterm", "", "\x1b(0", "\x1b(B"},
                                           LineDrawingForm{"Shifted", "\x1b(B\x1b)0", "\x0e",
                                                           "\x0f"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Shape is looked at only when Visible is true; the 0 in the hidden cases has no meaning.
struct CursorCase {
  TextMode Mode;
  int Start, End;
  bool Visible;
  int Shape;  // VTERM_PROP_CURSORSHAPE_*
};

class RendererCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(RendererCursor, ShapeAndVisibility) {
  const CursorCase c = GetParam();
  TextScreen screen(c.Mode);
  screen.GotoXY(33, 11);
  TerminalCaps caps;
  caps.CursorStyle = true;
  Shown t(caps);
  // Shown once before the scan lines change, so the second update has the cursor alone to change
  // and must send that although no cell differs.
  t.Show(screen);
  screen.SetCursorScanLines(static_cast<std::uint8_t>(c.Start), static_cast<std::uint8_t>(c.End));
  t.Show(screen);
  EXPECT_EQ(t.vt.CursorVisible(), c.Visible);
  if (c.Visible) {
    EXPECT_EQ(t.vt.CursorShape(), c.Shape);
    EXPECT_TRUE(t.vt.CursorBlinks());
    EXPECT_EQ(t.vt.CursorX(), 33);
    EXPECT_EQ(t.vt.CursorY(), 11);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RendererCursor,
    ::testing::Values(CursorCase{TextMode::CO80, 7, 7, true, VTERM_PROP_CURSORSHAPE_UNDERLINE},
                      CursorCase{TextMode::CO80, 6, 7, true, VTERM_PROP_CURSORSHAPE_UNDERLINE},
                      CursorCase{TextMode::CO80, 0, 8, true, VTERM_PROP_CURSORSHAPE_BLOCK},
                      CursorCase{TextMode::CO80, 0x20, 0, false, 0},
                      CursorCase{TextMode::CO80, 0x27, 7, false, 0},
                      CursorCase{TextMode::CO80, 7, 6, false, 0},
                      CursorCase{TextMode::BW80, 12, 13, true, VTERM_PROP_CURSORSHAPE_UNDERLINE},
                      CursorCase{TextMode::BW80, 0, 14, true, VTERM_PROP_CURSORSHAPE_BLOCK},
                      CursorCase{TextMode::BW80, 0x20, 0, false, 0}));

TEST(RendererCursor, HiddenThenShownAgainComesBackAtTheModelsPlace) {
  TextScreen screen;
  Shown t;
  screen.SetCursorScanLines(0x20, 0);
  t.Show(screen);
  EXPECT_FALSE(t.vt.CursorVisible());
  // The model's cursor moves on while hidden: from column 70 the two letters take it to 72, and
  // that is where it must reappear.
  screen.GotoXY(70, 20);
  screen.Write("ab");
  t.Show(screen);
  EXPECT_FALSE(t.vt.CursorVisible());
  screen.SetCursorScanLines(6, 7);
  const std::string bytes = t.Show(screen);
  EXPECT_TRUE(t.vt.CursorVisible());
  EXPECT_EQ(t.vt.CursorX(), 72);
  EXPECT_EQ(t.vt.CursorY(), 20);
  // The sequence that sets the cursor style ends in a space and a q, so this finds it for any
  // shape.
  EXPECT_EQ(bytes.find(" q"), std::string::npos)
      << "no style sequence unless the terminal takes it";
}

TEST(RendererAutowrap, IsOffWhileRunning) {
  TextScreen screen;
  Shown t;
  t.Show(screen);
  t.vt.Feed("\x1b[25;80Hab");  // past the last column: no wrap, no scroll
  // Without wrapping, the a lands in the last column and the b overwrites it there. With wrapping,
  // the b would go to a new line and push the page up.
  EXPECT_EQ(t.vt.At(80, 25).Text, "b");
  EXPECT_EQ(t.vt.Scrolled(), 0);
}

TEST(RendererEnd, LeavesThePageWithTheCursorShownAndAutowrapOn) {
  TextScreen screen;
  screen.TextColor(14);
  screen.TextBackground(1);
  screen.ClrScr();
  screen.Write("Last page");
  screen.GotoXY(1, 24);
  screen.SetCursorScanLines(0x20, 0);  // the program hid it
  TerminalCaps caps;
  caps.CursorStyle = true;
  Shown t(caps);
  t.Show(screen);
  t.vt.Feed(t.r.End(screen, 80, 25));
  EXPECT_TRUE(ShowsPage(t.vt, screen, caps.Colours));
  EXPECT_TRUE(t.vt.CursorVisible());
  EXPECT_EQ(t.vt.CursorShape(), VTERM_PROP_CURSORSHAPE_BLOCK) << "the terminal's own shape";
  EXPECT_EQ(t.vt.CursorX(), 1);
  EXPECT_EQ(t.vt.CursorY(), 24);
  // What comes next is in the terminal's own colours and wraps.
  t.vt.Feed(std::string(81, '$'));
  // The page was drawn in yellow on blue, so default colours here mean that End reset them.
  EXPECT_TRUE(t.vt.At(1, 24).Fg == VtermScreen::Colour{});
  EXPECT_TRUE(t.vt.At(1, 24).Bg == VtermScreen::Colour{});
  // The cursor was left at the start of row 24. Eighty signs fill that row, and the last one
  // reaches row 25 only by wrapping.
  EXPECT_EQ(t.vt.At(1, 25).Text, "$") << "autowrap is back on";
}

struct PromptCase {
  const char* Name;
  int Cols, Rows;
  int X, Y;              // the program's cursor on the page
  int PromptX, PromptY;  // where the shell's prompt starts
  int Scrolled;          // lines the page moved up to make room
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.Name; }

class RendererEndPrompt : public ::testing::TestWithParam<PromptCase> {};

// The shell's prompt comes after the page, on a line of its own, never inside it.
TEST_P(RendererEndPrompt, TheShellPromptStartsALineBelowTheLastText) {
  const PromptCase& c = GetParam();
  TextScreen screen;
  // Every row gets text, and the bottom one a word of its own, so that it can be told from the
  // others after a scroll.
  for (int y = 1; y <= TextScreen::kHeight; ++y) {
    screen.GotoXY(1, y);
    screen.Write(y == TextScreen::kHeight ? "last" : "text");
  }
  screen.GotoXY(c.X, c.Y);
  TerminalRenderer r{TerminalCaps{}};
  VtermScreen vt{c.Cols, c.Rows};
  vt.Feed(r.Begin());
  vt.Feed(r.Update(screen, c.Cols, c.Rows, true));
  vt.Feed(r.End(screen, c.Cols, c.Rows));
  EXPECT_EQ(vt.CursorX(), c.PromptX);
  EXPECT_EQ(vt.CursorY(), c.PromptY);
  EXPECT_EQ(vt.Scrolled(), c.Scrolled);
  // The expected place of the bottom row's text. In 100x30 the page starts at column (100 - 80) /
  // 2 + 1 = 11 and ends on row 2 + 25 = 27. In 80x25 with one line scrolled, it ends on row 25 - 1
  // = 24.
  const int left = (c.Cols - 80) / 2 + 1;
  const int bottom = (c.Rows - 25) / 2 + 25 - c.Scrolled;
  EXPECT_EQ(vt.Row(bottom, left, left + 3), "last") << "the page stays as it was";
}

// A cursor inside a line sends the prompt to the next row, and one in column 1 keeps its row: 21
// gives 22, but 24 stays 24. On the bottom row there is no next one, so the terminal scrolls by
// one line. A centred page adds its top margin of 2, so 21 gives 24 and 24 gives 26. The prompt
// starts in the terminal's first column, not the page's.
INSTANTIATE_TEST_SUITE_P(Cursors, RendererEndPrompt,
                         ::testing::Values(PromptCase{"AfterText", 80, 25, 13, 21, 1, 22, 0},
                                           PromptCase{"AtALineStart", 80, 25, 1, 24, 1, 24, 0},
                                           PromptCase{"OnTheBottomRow", 80, 25, 49, 25, 1, 25, 1},
                                           PromptCase{"CentredPage", 100, 30, 13, 21, 1, 24, 0},
                                           PromptCase{"CentredAtALineStart", 100, 30, 1, 24, 1, 26,
                                                      0}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quorble
