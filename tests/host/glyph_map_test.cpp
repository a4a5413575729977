// What is sent for a code page 437 code, with UTF-8 and without.
#include "engine/host/terminal/glyph_map.h"

#include <gtest/gtest.h>

#include <string>

namespace quorble {
namespace {

// xterm's pairs: only the VT100 line-drawing letters, each sent as itself.
constexpr const char* kXtermAcs = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
// The Linux console's pairs also have the arrows and the solid block.
constexpr const char* kLinuxAcs =
    "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

TerminalCaps Caps(bool utf8, const char* pairs) {
  TerminalCaps caps;
  caps.Utf8 = utf8;
  if (pairs != nullptr) {
    caps.EnterAcs = "\x1b(0";
    caps.ExitAcs = "\x1b(B";
    caps.AcsPairs = pairs;
  }
  return caps;
}

struct Glyph {
  int Code;
  const char* Utf8;   // with UTF-8
  const char* Xterm;  // without, on xterm's line-drawing set
  bool XtermAcs;      //   sent in the line-drawing set
  const char* Linux;  // without, on the Linux console's set
  const char* Plain;  // without any line-drawing set
};

TEST(GlyphMap, CodesAsEachTerminalGetsThem) {
  const Glyph kGlyphs[] = {
      {0, " ", " ", false, " ", " "},  {1, "☺", "o", false, "o", "o"},
      {16, "►", ">", false, "+", ">"}, {17, "◄", "<", false, ",", "<"},
      {65, "A", "A", false, "A", "A"}, {130, "é", "e", false, "e", "e"},
      {179, "│", "x", true, "x", "|"}, {196, "─", "q", true, "q", "-"},
      {205, "═", "q", true, "q", "="}, {213, "╒", "l", true, "l", "+"},
      {190, "╛", "j", true, "j", "+"}, {219, "█", "#", false, "0", "#"},
      {248, "°", "f", true, "f", "o"}, {255, "\u00A0", " ", false, " ", " "},
  };
  const GlyphMap utf8(Caps(true, kXtermAcs));
  const GlyphMap xterm(Caps(false, kXtermAcs));
  const GlyphMap console(Caps(false, kLinuxAcs));
  const GlyphMap plain(Caps(false, nullptr));
  for (const Glyph& g : kGlyphs) {
    const auto c = static_cast<std::uint8_t>(g.Code);
    SCOPED_TRACE(g.Code);
    EXPECT_EQ(utf8.Text(c), g.Utf8);
    EXPECT_FALSE(utf8.LineDrawing(c));
    EXPECT_EQ(xterm.Text(c), g.Xterm);
    EXPECT_EQ(xterm.LineDrawing(c), g.XtermAcs);
    EXPECT_EQ(console.Text(c), g.Linux);
    EXPECT_EQ(plain.Text(c), g.Plain);
    EXPECT_FALSE(plain.LineDrawing(c));
  }
}

TEST(GlyphMap, WithoutUtf8EveryCodeIsOnePrintableByte) {
  for (const GlyphMap& map : {GlyphMap(Caps(false, kXtermAcs)), GlyphMap(Caps(false, nullptr))}) {
    for (int code = 0; code < 256; ++code) {
      const std::string& t = map.Text(static_cast<std::uint8_t>(code));
      ASSERT_EQ(t.size(), 1u) << code;
      EXPECT_GE(t[0], ' ') << code;
      EXPECT_LT(t[0], 127) << code;
    }
  }
}

}  // namespace
}  // namespace quorble
