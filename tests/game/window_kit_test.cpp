/*
 * The tests draw boxes through a WindowKit on a headless console and compare the screen, cell by
 * cell, with a copy taken before the first box. The fixture moves the cursor, window, colours and
 * cursor shape off their defaults, starts the kit and only then takes that copy. Each test then
 * opens, writes or removes boxes and looks for a change anywhere it should not be. The growing box
 * is checked step by step, from the screens the host keeps at each pause.
 */
#include "engine/console/window_kit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/host/headless/headless_host.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

// Keeps the screen as it stood at every pause.
class SnapshotHost : public HeadlessHost {
 public:
  // The copy is taken before the pause is passed on, so a shot shows what was drawn ahead of that
  // pause. The base call must stay, since the growing box test also measures the time that passes
  // on this host.
  void Pause(int milliseconds) override {
    shots.push_back(Screen());
    HeadlessHost::Pause(milliseconds);
  }
  std::vector<TextScreen> shots;
};

class WindowKitTest : public ::testing::Test {
 protected:
  WindowKitTest() {
    // A screen where every cell differs, so a wrong restore shows.
    for (int y = 1; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) {
        // Cell (1,1) gets '#' with attribute 8, and its right neighbour '$' with 15, so a restore
        // that is one column off shows in both bytes.
        con.Screen().SetCell(x, y,
                             Cell{static_cast<std::uint8_t>('!' + (x + y) % 90),
                                  static_cast<std::uint8_t>((x * 7 + y) & 0xFF)});
      }
    }
    // GotoXY counts from the window's corner, starting at 1: column 3 + 5 - 1 = 7 and row 2 + 6 -
    // 1 = 7.
    con.Window(3, 2, 78, 24);
    con.GotoXY(5, 6);  // absolute (7,7)
    con.TextColor(13);
    con.TextBackground(2);
    // The low four bits of 0x20 are 0, which is why the tests expect a start line of 0 after a
    // restore.
    con.VideoSetCursorShape(0x20, 0x00);
    kit.Start();
    before = con.Screen();
  }

  // Holds only while the test itself has not moved the cursor, window or colours since the fixture
  // set them.
  void ExpectConsoleUntouched() const {
    EXPECT_EQ(con.Screen().CursorX(), 7);
    EXPECT_EQ(con.Screen().CursorY(), 7);
    EXPECT_EQ(con.Screen().Attr(), before.Attr());
    EXPECT_EQ(con.Screen().Window().Left, 3);
    EXPECT_EQ(con.Screen().Window().Bottom, 24);
  }

  // The order matters: con is built on host and kit on con, and members are built in the order
  // they are declared.
  SnapshotHost host;
  Console con{host};
  WindowKit kit{con};
  TextScreen before;
};

TEST_F(WindowKitTest, SingleFrameBoxAndItsExactRestore) {
  // This box covers the bottom right cell, where an ordinary console write would move on and
  // scroll the screen.
  kit.MakeWindow(1, 23, 80, 25, 15, 4, WindowKit::kSingleFrame);
  // A reference, so s follows every later change to the screen.
  const TextScreen& s = con.Screen();
  EXPECT_TRUE(BoxAt(s, 1, 23, 80, 25, kSingleFrameChars, Attr(15, 4)));
  EXPECT_TRUE(SameOutside(s, before, {{1, 23, 80, 25}})) << "nothing scrolled";
  EXPECT_TRUE(host.shots.empty()) << "drawn at once, no pause";
  ExpectConsoleUntouched();

  // Centring is over the whole 80 columns: 20 characters start at (80 - 20) / 2 = 30, and the 8 of
  // the next text at 36.
  kit.WriteCentered(23, 15, 4, " THE CORRECT ANSWER ");
  EXPECT_TRUE(TextAt(s, 30, 23, " THE CORRECT ANSWER ", Attr(15, 4)));
  kit.WriteCentered(24, 14, 4, "Tribbles");
  EXPECT_TRUE(TextAt(s, 36, 24, "Tribbles", Attr(14, 4)));
  ExpectConsoleUntouched();

  // Window and cursor are moved on purpose: the removal has to bring back the cursor saved with
  // the box, not leave the present one.
  con.Window(1, 1, 80, 25);
  con.GotoXY(56, 22);
  kit.RemoveWindow();
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(RowBytes(s, y), RowBytes(before, y)) << "row " << y;
  EXPECT_TRUE(SameOutside(s, before)) << "attributes too";
  EXPECT_EQ(s.CursorX(), 7);
  EXPECT_EQ(s.CursorY(), 7);
  EXPECT_EQ(s.CursorStart(), 0) << "scan lines come back with their low four bits";
  EXPECT_EQ(s.CursorEnd(), 0);
  EXPECT_EQ(kit.OpenWindows(), 0);
}

TEST_F(WindowKitTest, GrowingBoxStepsFinalFrameShadowAndRestore) {
  const std::int64_t start = host.NowMicros();
  kit.MakeWindow(10, 7, 70, 18, 0, 2, WindowKit::kGrowingShadowed);
  const TextScreen& s = con.Screen();

  // One box before each pause: 39-42 by 11-14 first, each side one further
  // per step until it stops at its edge.
  ASSERT_EQ(host.shots.size(), 29u);
  for (int k = 0; k < 29; ++k) {
    // The left side has the longest way, 29 columns. At the last shot, k = 28, the box is still
    // 11-70 by 7-18, so the full box and its shadow are drawn after the last pause.
    const int l = std::max(39 - k, 10), t = std::max(11 - k, 7);
    const int r = std::min(42 + k, 70), b = std::min(14 + k, 18);
    const TextScreen& shot = host.shots[static_cast<std::size_t>(k)];
    EXPECT_TRUE(BoxAt(shot, l, t, r, b, kDoubleFrameChars, Attr(0, 2))) << "step " << k;
    EXPECT_TRUE(SameOutside(shot, before, {{l, t, r, b}})) << "step " << k;
  }
  EXPECT_EQ(host.NowMicros() - start, 29 * WindowKit::kGrowStepMs * 1000);

  EXPECT_TRUE(BoxAt(s, 10, 7, 70, 18, kDoubleFrameChars, Attr(0, 2)));
  // The shadow lies one column left and one row down. Its bottom row ends at 68, two columns short
  // of the box's right edge.
  for (int y = 8; y <= 19; ++y) EXPECT_EQ(s.At(9, y), (Cell{219, 0x08})) << "row " << y;
  for (int x = 10; x <= 68; ++x) EXPECT_EQ(s.At(x, 19), (Cell{219, 0x08})) << "column " << x;
  EXPECT_TRUE(SameOutside(s, before, {{10, 7, 70, 18}, {9, 8, 9, 19}, {10, 19, 68, 19}}));
  ExpectConsoleUntouched();

  kit.CursorOff();
  EXPECT_EQ(s.CursorStart(), 14);
  EXPECT_EQ(s.CursorEnd(), 0);
  kit.WriteAt(14, 11, 15, 2, "1) Correct answer is shown on missed questions. (Easy)");
  EXPECT_TRUE(TextAt(s, 14, 11, "1) Correct answer", Attr(15, 2)));

  kit.RemoveWindow();
  EXPECT_TRUE(SameOutside(s, before)) << "shadow included";
  EXPECT_EQ(s.CursorX(), 7);
  EXPECT_EQ(s.CursorY(), 7);
  EXPECT_EQ(s.CursorStart(), 0);
  EXPECT_EQ(s.CursorEnd(), 0);
}

TEST_F(WindowKitTest, BoxesComeOffLastFirstAndFailuresAreSilent) {
  kit.RemoveWindow();                                            // none open
  kit.MakeWindow(0, 5, 20, 10, 15, 1, WindowKit::kSingleFrame);  // off the screen
  kit.MakeWindow(5, 5, 20, 26, 15, 1, WindowKit::kSingleFrame);  // off the screen
  kit.MakeWindow(5, 5, 20, 10, 15, 1, 3);                        // no such type
  // A refused box must not be counted, or later removals would fall out of step with the boxes
  // really drawn.
  EXPECT_EQ(kit.OpenWindows(), 0);
  EXPECT_TRUE(SameOutside(con.Screen(), before));

  kit.MakeWindow(5, 5, 40, 12, 15, 1, WindowKit::kSingleFrame);
  // A copy this time, not a reference: it has to keep the first box as it was while the second
  // covers part of it.
  const TextScreen afterFirst = con.Screen();
  kit.MakeWindow(20, 8, 60, 20, 14, 4, WindowKit::kSingleFrame);
  kit.RemoveWindow();
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(RowBytes(con.Screen(), y), RowBytes(afterFirst, y));
  kit.RemoveWindow();
  kit.RemoveWindow();
  EXPECT_TRUE(SameOutside(con.Screen(), before));
}

TEST_F(WindowKitTest, WritesStopAtTheRightEdgeAndNeverScroll) {
  // Columns 75 to 80 hold six of the eight letters; the other two are dropped, not wrapped.
  kit.WriteAt(75, 25, 7, 0, "ABCDEFGH");
  EXPECT_TRUE(TextAt(con.Screen(), 75, 25, "ABCDEF", Attr(7, 0)));
  EXPECT_TRUE(SameOutside(con.Screen(), before, {{75, 25, 80, 25}}));
  const std::string wide(90, 'w');
  kit.WriteCentered(3, 1, 3, wide);  // cut to 80, from column 0: the first is lost
  EXPECT_TRUE(TextAt(con.Screen(), 1, 3, std::string(79, 'w'), Attr(1, 3)));
  ExpectConsoleUntouched();
}

}  // namespace
}  // namespace quorble::testing
