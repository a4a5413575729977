/*
 * Fills a TerminalCaps from the terminfo entry, the two environment values and the caller's UTF-8
 * verdict. Each capability is decided on its own, and either string may be null, which counts as
 * empty. Of the strings read, GlyphMap needs the three line-drawing ones to choose its characters.
 */
#include "engine/host/terminal/caps_from_environment.h"

#include <array>
#include <string>
#include <string_view>

namespace quorble {

namespace {

// Terminals known to take the cursor-style sequence. Others may print it.
bool TakesCursorStyle(std::string_view term) {
  constexpr std::array<std::string_view, 10> kPrefixes = {
      "xterm", "vte",  "gnome",   "konsole", "alacritty",
      "kitty", "foot", "wezterm", "tmux",    "contour",
  };
  for (std::string_view p : kPrefixes) {
    if (term.starts_with(p)) return true;
  }
  return false;
}

// terminfo strings may carry padding ("$<5>"), which only tputs understands.
std::string WithoutPadding(std::string s) {
  // The search resumes where the erased text began, so adjacent paddings go too: "a$<5>$<2>b" ends
  // as "ab". An unclosed "$<" stays as it is.
  for (std::size_t at = s.find("$<"); at != std::string::npos; at = s.find("$<", at)) {
    const std::size_t end = s.find('>', at);
    if (end == std::string::npos) break;
    s.erase(at, end - at + 1);
  }
  return s;
}

}  // namespace

TerminalCaps CapsFromEnvironment(const Terminfo& ti, const char* term, const char* colorterm,
                                 bool utf8) {
  TerminalCaps caps;
  caps.Utf8 = utf8;
  const std::string_view ct = colorterm != nullptr ? colorterm : "";
  const int colours = ti.Number("colors");
  // COLORTERM outranks the terminfo count; without it, even 256 colours give Sixteen.
  if (ct == "truecolor" || ct == "24bit") {
    caps.Colours = ColourDepth::TrueColour;
  } else if (colours >= 16) {
    caps.Colours = ColourDepth::Sixteen;
  } else if (colours >= 8 || !ti.Loaded()) {
    // A terminal without an entry most likely still takes the eight ANSI colours.
    caps.Colours = ColourDepth::Eight;
  } else {
    caps.Colours = ColourDepth::None;
  }
  caps.BackColourErase = ti.Flag("bce");
  caps.CursorStyle = TakesCursorStyle(term != nullptr ? term : "") || !ti.String("Ss").empty();
  caps.EnableAcs = WithoutPadding(ti.String("enacs"));
  caps.EnterAcs = WithoutPadding(ti.String("smacs"));
  caps.ExitAcs = WithoutPadding(ti.String("rmacs"));
  // Kept unstripped: GlyphMap reads this as pairs, and a removed piece could shift them.
  caps.AcsPairs = ti.String("acsc");
  // A missing string leaves the default of TerminalCaps in place.
  if (std::string s = WithoutPadding(ti.String("civis")); !s.empty()) caps.HideCursor = s;
  if (std::string s = WithoutPadding(ti.String("cnorm")); !s.empty()) caps.ShowCursor = s;
  return caps;
}

}  // namespace quorble
