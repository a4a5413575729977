/*
 * Drives a Console on a headless host whose keys and breaks the test scripts. The fixture gives
 * each test a fresh pair, so clock, screen and recorded sounds start anew. A break surfaces as a
 * ProgramExit, which ExitCode turns into a number to compare.
 */
#include "engine/console/console.h"

#include <gtest/gtest.h>

#include "engine/console/program_exit.h"
#include "engine/console/scan_codes.h"
#include "engine/host/headless/headless_host.h"

namespace quorble {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  // Gives -1 when the body returns normally, so a missing exit cannot pass for the expected 255.
  int ExitCode(auto&& body) {
    try {
      body();
    } catch (const ProgramExit& e) {
      return e.Code;
    }
    return -1;
  }
  // Must stay declared before con, which is constructed from it.
  HeadlessHost host;
  Console con{host};
};

TEST_F(ConsoleTest, ExtendedKeyReadsAs27ThenItsScanCodeAtOnce) {
  host.Extended(scan::kF1);
  host.TypeAt(500, "a");
  ASSERT_TRUE(con.KeyPressed());
  EXPECT_EQ(con.ReadKey(), 27);
  EXPECT_TRUE(con.KeyPressed());
  EXPECT_EQ(con.ReadKey(), scan::kF1);
  EXPECT_EQ(host.NowMs(), 0);
  EXPECT_EQ(con.ReadKey(), 'a');  // blocks until it arrives
  EXPECT_EQ(host.NowMs(), 500);
  host.Type("\x03");  // Ctrl-C is an ordinary key
  EXPECT_EQ(con.ReadKey(), 3);
}

TEST_F(ConsoleTest, BreakDuringAReadEmptiesTheBufferAndEndsWith255) {
  con.GotoXY(5, 3);
  host.Type("abc");
  host.RequestBreak();
  EXPECT_TRUE(con.KeyPressed());  // key tests ignore it, but find a key
  con.GotoXY(7, 4);               // cursor moves, colours and tones too
  con.TextColor(2);
  con.Sound(440);
  con.Delay(10);
  EXPECT_EQ(ExitCode([&] { con.ReadKey(); }), 255);
  EXPECT_EQ(RowBytes(con.Screen(), 4, 7, 8), "^C");
  // The ^C went out at the cursor, 7,4, and a line end followed it.
  EXPECT_EQ(con.Screen().CursorY(), 5);
  EXPECT_EQ(con.Screen().CursorX(), 1);
  EXPECT_FALSE(con.Keys().KeyWaiting());
  EXPECT_TRUE(host.Finished());
}

TEST_F(ConsoleTest, BreakEndsTheProgramOnceAWrittenTextIsOnTheScreen) {
  host.BreakAt(20);
  con.Write("before");
  con.Delay(30);
  // The break falls due at 20, inside the delay, yet the delay returns; this write puts out its
  // text first and then ends the program.
  EXPECT_EQ(ExitCode([&] { con.Write("shown"); }), 255);
  EXPECT_EQ(RowBytes(con.Screen(), 1, 1, 13), "beforeshown^C");
}

TEST_F(ConsoleTest, EndOfInputEndsAWaitAsABreak) {
  host.Type("x");
  EXPECT_EQ(con.ReadKey(), 'x');
  EXPECT_EQ(ExitCode([&] { con.ReadKey(); }), 255);
}

TEST_F(ConsoleTest, TonesAtOrBelow18HertzChangeNothing) {
  con.Sound(350);
  con.Sound(10);
  con.Delay(40);
  con.NoSound();
  // Sound(10) leaves the 350 tone running, so only its start and its stop 40 ms later (40000) are
  // recorded.
  EXPECT_EQ(host.Tones(), (std::vector<HeadlessHost::ToneChange>{{0, 350}, {40000, 0}}));
  con.Delay(0);
  EXPECT_EQ(host.NowMs(), 40);
}

TEST_F(ConsoleTest, WriteIntIsRightAlignedAndNeverCut) {
  con.WriteInt(7, 3);
  con.WriteInt(-12, 2);
  con.WriteInt(100, 3);
  // The 7 is padded to three columns, while -12 needs three and overruns its width of 2.
  EXPECT_EQ(RowBytes(con.Screen(), 1, 1, 9), "  7-12100");
}

TEST_F(ConsoleTest, BellSoundsAndWritesNothing) {
  con.Write("a\ab");
  EXPECT_EQ(host.Beeps(), 1);
  EXPECT_EQ(RowBytes(con.Screen(), 1, 1, 3), "ab ");
}

}  // namespace
}  // namespace quorble
