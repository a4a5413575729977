/*
 * Tests TextScreen on its own: modes, windows, cursor moves, writing, scrolling, clearing and
 * colours. GotoXY, WhereX and WhereY count from the window's top-left corner, while CursorX,
 * CursorY, At and RowBytes count from the screen's; both start at 1. Windows set away from the
 * corner make the two differ. Steps within a test build on the window, cursor and colours left by
 * earlier ones.
 */
#include "engine/console/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/host/headless/headless_host.h"
#include "tests/support/screen_expect.h"

namespace quorble {
namespace {

using testing::Attr;

TEST(TextScreenTest, StartState) {
  TextScreen colour(TextMode::CO80, 0x07);
  // The starting foreground follows the mode, 14 here and 15 in BW80, not the 0x07 passed in.
  EXPECT_EQ(colour.Attr(), 14);
  EXPECT_EQ(colour.WhereX(), 1);
  EXPECT_EQ(colour.WhereY(), 1);
  TextScreen mono(TextMode::BW80, 0x07);
  EXPECT_EQ(mono.Attr(), 15);
}

TEST(TextScreenTest, SetTextModeClearsAndTakesTheFoundColoursWithoutBlink) {
  TextScreen s(TextMode::CO80, 0x9E);
  s.SetWindow(10, 5, 20, 8);
  s.Write("xyz");
  s.SetTextMode(TextMode::BW80);
  EXPECT_EQ(s.Mode(), TextMode::BW80);
  // 0x9E without its blink bit 0x80 is 0x1E: foreground 14 on background 1.
  EXPECT_EQ(s.Attr(), 0x1E);
  EXPECT_EQ(s.Window().Left, 1);
  EXPECT_EQ(s.Window().Bottom, 25);
  EXPECT_EQ(s.CursorX(), 1);
  EXPECT_EQ(s.CursorY(), 1);
  // This cell held the "x", written at the old window's corner.
  EXPECT_EQ(s.At(10, 5), (Cell{' ', 0x1E}));
}

TEST(TextScreenTest, WindowsAndCursorMoves) {
  TextScreen s;
  s.SetWindow(2, 4, 79, 22);  // 19 rows
  EXPECT_EQ(s.CursorX(), 2);
  EXPECT_EQ(s.CursorY(), 4);
  s.GotoXY(5, 3);
  // Column 5 of a window starting at 2 is 2 + 5 - 1 = 6; row 3 from 4 is also 6.
  EXPECT_EQ(s.CursorX(), 6);
  EXPECT_EQ(s.CursorY(), 6);
  EXPECT_EQ(s.WhereX(), 5);
  EXPECT_EQ(s.WhereY(), 3);

  struct Move {
    int x, y;
  };
  // The window is 78 columns by 19 rows, so each target is outside it in one direction. Such a
  // move is ignored whole, not clamped to the edge.
  for (Move m : {Move{1, 22}, Move{79, 1}, Move{0, 1}, Move{1, 0}, Move{-3, 2}}) {
    s.GotoXY(m.x, m.y);
    EXPECT_EQ(s.WhereX(), 5) << m.x << "," << m.y;
    EXPECT_EQ(s.WhereY(), 3) << m.x << "," << m.y;
  }

  struct Rect {
    int l, t, r, b;
  };
  // Each rectangle leaves the 80 by 25 screen or has its edges crossed; the old window and cursor
  // must survive.
  for (Rect r : {Rect{0, 1, 80, 25}, Rect{1, 1, 81, 25}, Rect{5, 1, 4, 25}, Rect{1, 9, 80, 8},
                 Rect{1, 1, 80, 26}}) {
    s.SetWindow(r.l, r.t, r.r, r.b);
    EXPECT_EQ(s.Window().Left, 2);
    EXPECT_EQ(s.Window().Bottom, 22);
    EXPECT_EQ(s.WhereX(), 5);
  }
}

TEST(TextScreenTest, WritingWrapsAtTheRightColumnAndScrollsAtTheBottom) {
  TextScreen s;
  s.SetWindow(11, 3, 20, 5);  // 10 columns, 3 rows
  s.TextColor(2);
  s.TextBackground(1);
  s.Write("0123456789");  // exactly the width: cursor to next row's start
  EXPECT_EQ(s.CursorX(), 11);
  EXPECT_EQ(s.CursorY(), 4);
  EXPECT_EQ(RowBytes(s, 3, 11, 20), "0123456789");

  s.GotoXY(10, 3);  // the bottom-right cell scrolls at once
  s.Write("Z");
  EXPECT_EQ(s.CursorX(), 11);
  EXPECT_EQ(s.CursorY(), 5);
  // The digits scrolled out of the window, and the Z moved from row 5 to row 4. The new bottom row
  // takes the current colours.
  EXPECT_EQ(RowBytes(s, 3, 11, 20), "          ");
  EXPECT_EQ(RowBytes(s, 4, 11, 20), "         Z");
  EXPECT_TRUE(testing::BlankAt(s, 11, 20, 5, Attr(2, 1)));
  EXPECT_EQ(RowBytes(s, 2, 1, 80), std::string(80, ' '));  // outside the window untouched
  EXPECT_EQ(s.At(21, 4).Char, ' ');
}

TEST(TextScreenTest, ControlCodes) {
  TextScreen s;
  s.SetWindow(5, 2, 30, 10);
  s.Write("ab\bX");  // backspace moves left, erasing nothing
  EXPECT_EQ(RowBytes(s, 2, 5, 7), "aX ");
  s.Write("\r");
  EXPECT_EQ(s.CursorX(), 5);
  s.Write("\b\b");  // not past the left column
  EXPECT_EQ(s.CursorX(), 5);
  s.GotoXY(4, 1);
  s.Write("\n");  // down one row, same column
  EXPECT_EQ(s.WhereX(), 4);
  EXPECT_EQ(s.WhereY(), 2);
  s.Write("\a");  // bell writes nothing
  EXPECT_EQ(s.WhereX(), 4);
  // Window position 4,2 is screen position 8,3.
  EXPECT_EQ(s.At(8, 3).Char, ' ');
  // The window covers rows 2 to 10, so its row 9 is screen row 10 and the scroll lifts "last" to
  // row 9.
  s.GotoXY(1, 9);
  s.Write("last\r\n");  // line end on the bottom row scrolls
  EXPECT_EQ(RowBytes(s, 9, 5, 8), "last");
  EXPECT_EQ(RowBytes(s, 10, 5, 8), "    ");
}

TEST(TextScreenTest, ClearsAndInsertLine) {
  TextScreen s;
  for (int y = 1; y <= 25; ++y) {
    s.GotoXY(1, y);
    // Row y is filled with the letter 'A' + y, so a later check tells which row a line came from.
    // Writing 79 columns, not 80, keeps row 25 from wrapping and scrolling the page.
    s.Write(std::string(79, static_cast<char>('A' + y % 26)));
  }
  s.SetWindow(1, 1, 79, 25);
  s.TextBackground(4);
  s.GotoXY(70, 6);
  s.ClrEol();
  // Column 69 keeps its 'G', 70 to 79 are cleared, and 80 was blank from the start.
  EXPECT_EQ(RowBytes(s, 6, 69, 80), std::string(1, 'A' + 6) + std::string(10, ' ') + " ");
  EXPECT_TRUE(testing::AttrsAre(s, 70, 79, 6, Attr(14, 4)));
  EXPECT_EQ(s.WhereX(), 70);  // cursor stays

  s.SetWindow(2, 8, 40, 12);
  s.GotoXY(3, 2);  // row 9
  s.InsLine();
  EXPECT_EQ(s.WhereX(), 3);
  EXPECT_EQ(RowBytes(s, 9, 2, 40), std::string(39, ' '));
  // Old row 9 now stands on row 10, pushed down by the blank line.
  EXPECT_EQ(RowBytes(s, 10, 2, 3), std::string(2, 'A' + 9));
  EXPECT_EQ(RowBytes(s, 12, 2, 3), std::string(2, 'A' + 11));    // old row 12 lost
  EXPECT_EQ(RowBytes(s, 10, 41, 42), std::string(2, 'A' + 10));  // outside the window stays
  EXPECT_EQ(RowBytes(s, 13, 2, 3), std::string(2, 'A' + 13));

  s.GotoXY(1, 5);  // insert on the bottom row blanks it
  s.InsLine();
  EXPECT_EQ(RowBytes(s, 12, 2, 40), std::string(39, ' '));

  s.ClrScr();
  EXPECT_EQ(s.CursorX(), 2);
  EXPECT_EQ(s.CursorY(), 8);
  EXPECT_TRUE(testing::BlankAt(s, 2, 40, 10, Attr(14, 4)));
  // Column 1 lies left of the window, so row 10 keeps its 'K' there.
  EXPECT_EQ(s.At(1, 10).Char, 'A' + 10);
}

TEST(TextScreenTest, Colours) {
  TextScreen s;
  s.TextBackground(12);  // mod 8
  EXPECT_EQ(s.Attr(), Attr(14, 4));
  s.TextColor(25);  // blinking light blue
  // 25 is 16 + 9: the 16 becomes the blink bit 0x80, the 9 the foreground, and background 4 stays
  // as 0x40.
  EXPECT_EQ(s.Attr(), 0x80 | 0x40 | 9);
  s.TextBackground(7);
  EXPECT_EQ(s.Attr(), 0x80 | 0x70 | 9);
  s.TextColor(3);  // blink off
  EXPECT_EQ(s.Attr(), 0x70 | 3);
}

}  // namespace
}  // namespace quorble
