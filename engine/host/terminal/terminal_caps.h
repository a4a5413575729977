#pragma once

#include <string>

namespace quorble {

enum class ColourDepth {
  None,        // no colours at all: bold and reverse only
  Eight,       // 8 colours, bold for the bright text colours
  Sixteen,     // the 16 ANSI colours
  TrueColour,  // 24-bit colour: the exact CGA palette
};

// What the renderer may use on the terminal at hand.
struct TerminalCaps {
  ColourDepth Colours = ColourDepth::Sixteen;
  bool Utf8 = true;
  // Erased cells take the current background (terminfo bce), so runs of
  // blanks can be erased instead of written.
  bool BackColourErase = false;
  // The xterm cursor-style sequence (CSI n SP q) is understood.
  bool CursorStyle = false;
  // The line-drawing set, for terminals without UTF-8: what makes it
  // reachable (terminfo enacs; may be empty), its switches (smacs, rmacs)
  // and pairs (acsc). Empty switches or pairs: not available.
  std::string EnableAcs;
  std::string EnterAcs;
  std::string ExitAcs;
  std::string AcsPairs;
  std::string HideCursor = "\x1b[?25l";
  std::string ShowCursor = "\x1b[?25h";
};

}  // namespace quorble
