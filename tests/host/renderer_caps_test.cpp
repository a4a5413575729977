// What the renderer may use, from terminfo and the environment.
#include <gtest/gtest.h>

#include "engine/host/terminal/caps_from_environment.h"

namespace quorble {
namespace {

// One terminal and what must be made of it. A null ColorTerm stands for a variable that is not
// set.
struct Environment {
  const char* Term;
  const char* ColorTerm;
  ColourDepth Colours;
  bool Erase;
  bool CursorStyle;
  bool LineDrawing;  // the entry has the line-drawing set
};

TEST(CapsFromEnvironment, TerminalsAsTheirEntriesDescribeThem) {
  // Only truecolor and 24bit raise the depth to 24-bit colour; with another value, such as yes,
  // the depth of the entry stays, here sixteen.
  const Environment kCases[] = {
      {"xterm-256color", nullptr, ColourDepth::Sixteen, true, true, true},
      {"xterm-256color", "truecolor", ColourDepth::TrueColour, true, true, true},
      {"xterm-256color", "24bit", ColourDepth::TrueColour, true, true, true},
      {"xterm-256color", "yes", ColourDepth::Sixteen, true, true, true},
      {"xterm", nullptr, ColourDepth::Eight, true, true, true},
      {"linux", nullptr, ColourDepth::Eight, true, false, true},
      {"tmux-256color", nullptr, ColourDepth::Sixteen, false, true, true},
      {"vt100", nullptr, ColourDepth::None, false, false, true},
      // No entry at all: the eight ANSI colours, nothing else assumed.
      {"no-such-terminal", nullptr, ColourDepth::Eight, false, false, false},
  };
  for (const Environment& e : kCases) {
    SCOPED_TRACE(std::string(e.Term) + " " + (e.ColorTerm ? e.ColorTerm : "-"));
    const Terminfo ti(e.Term);  // one entry at a time
    const TerminalCaps caps = CapsFromEnvironment(ti, e.Term, e.ColorTerm, true);
    EXPECT_EQ(caps.Colours, e.Colours);
    EXPECT_EQ(caps.BackColourErase, e.Erase);
    EXPECT_EQ(caps.CursorStyle, e.CursorStyle);
    // Line drawing needs all three strings, so an entry lacking one of them counts as having no
    // set.
    EXPECT_EQ(!caps.EnterAcs.empty() && !caps.ExitAcs.empty() && !caps.AcsPairs.empty(),
              e.LineDrawing);
    EXPECT_TRUE(caps.Utf8);
    // Checked for every row, even the one without an entry, so there must be something to fall
    // back on.
    EXPECT_FALSE(caps.HideCursor.empty());
    EXPECT_FALSE(caps.ShowCursor.empty());
  }
}

// The linux entry adds a second sequence of its own after the common ?25l and ?25h, so these
// strings can't pass by coming from a general default.
TEST(CapsFromEnvironment, CursorStringsComeFromTheEntry) {
  const Terminfo ti("linux");
  const TerminalCaps caps = CapsFromEnvironment(ti, "linux", nullptr, false);
  EXPECT_FALSE(caps.Utf8);
  EXPECT_EQ(caps.HideCursor, "\x1b[?25l\x1b[?1c");
  EXPECT_EQ(caps.ShowCursor, "\x1b[?25h\x1b[?0c");
  // The set is put into G1 here once, and the shift-out byte 0x0E below then switches to it.
  EXPECT_EQ(caps.EnableAcs, "\x1b)0");
  EXPECT_EQ(caps.EnterAcs, "\x0e");
}

}  // namespace
}  // namespace quorble
