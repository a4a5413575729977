#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/console/text_screen.h"
#include "engine/host/terminal/glyph_map.h"
#include "engine/host/terminal/terminal_caps.h"

namespace quorble {

// Brings a terminal up to date with the text screen by sending only what
// changed since it last showed it. The page sits centred in a larger
// terminal, framed by the border colour; a smaller one gets a notice.
class TerminalRenderer {
 public:
  static constexpr int kNeededCols = TextScreen::kWidth;
  static constexpr int kNeededRows = TextScreen::kHeight;

  explicit TerminalRenderer(const TerminalCaps& caps);

  // Sent once at start (main screen, never the alternate screen): autowrap off,
  // attributes reset, and the next Update repaints everything.
  std::string Begin();
  // Bytes that bring the terminal from what it last showed to `screen`, for a
  // terminal of cols x rows. blinkOn: the blink phase (text of cells with bit 7
  // shows only while true). Empty when nothing visible changed.
  std::string Update(const TextScreen& screen, int cols, int rows, bool blinkOn);
  // The next Update repaints everything (resize, SIGCONT, anything that may have
  // disturbed the terminal).
  void Invalidate();
  // True when some cell blinks: the host then calls Update about every 250 ms.
  // A blinking blank looks the same in both phases and does not count.
  bool HasBlink(const TextScreen& screen) const;
  // Sent at exit: attributes reset, autowrap on, cursor shown in the terminal's
  // normal shape where the program's cursor is (the last page stays visible).
  // With lineForPrompt, it goes on to the start of that line, or of the next
  // one when text stands before it, for the shell's prompt.
  std::string End(const TextScreen& screen, int cols, int rows, bool lineForPrompt = true);
  // What End gives back, whatever the terminal shows: for the report of a
  // fatal fault, which cannot ask the renderer.
  std::string RestoreBytes() const;

  // What one terminal cell shows: a code page 437 code in PC colours.
  struct Look {
    std::uint8_t Code = ' ';
    std::uint8_t Fg = 0xFF;  // 0xFF: not known
    std::uint8_t Bg = 0;     // 0-15: the border may be a bright colour
    bool Grey = false;       // the black-and-white mode
    bool operator==(const Look&) const = default;
  };
  // The terminal's graphic rendition as sent. A colour is an ANSI index, an
  // RGB value with kRgb set, or -1 for the terminal's default.
  struct Pen {
    static constexpr int kRgb = 1 << 24;
    int Fg = -1;
    int Bg = -1;
    bool Bold = false;
    bool Reverse = false;
    bool operator==(const Pen&) const = default;
  };

 private:
  enum class Shows { Unknown, Page, Notice };

  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(x);
  }
  Pen PenOf(const Look& look) const;
  void BuildWanted(const TextScreen& screen, bool blinkOn);
  void Repaint(std::string& out);
  void DrawRow(std::string& out, int y);
  void Put(std::string& out, std::uint8_t code);
  void DrawNotice(std::string& out);
  void PlaceCursor(std::string& out, const TextScreen& screen);
  void MoveTo(std::string& out, int x, int y);
  // Cells from..to-1 of row y can be sent again as they are instead of a move.
  bool Rewritable(int from, int to, int y) const;
  void SetPen(std::string& out, const Pen& pen);
  void SetAcs(std::string& out, bool on);
  void PlainCharset(std::string& out);

  TerminalCaps caps_;
  GlyphMap glyphs_;
  bool acsUsable_;

  Shows shows_ = Shows::Unknown;
  int cols_ = 0, rows_ = 0;
  int left_ = 0, top_ = 0;    // the page's offset in the terminal
  std::vector<Look> shown_;   // what each terminal cell shows
  std::vector<Look> wanted_;  // what it should show

  // The terminal's state as last sent.
  int curX_ = -1, curY_ = -1;  // 0-based; -1: not known
  bool penKnown_ = false;
  Pen pen_;
  bool acsKnown_ = false;
  bool acsOn_ = false;
  int cursorVisible_ = -1;  // -1: not known
  int cursorStyle_ = -1;    // the cursor style last sent, -1: not known
};

}  // namespace quorble
