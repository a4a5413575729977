#include "engine/host/terminal/terminal_renderer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/host/terminal/cga_palette.h"

namespace quorble {

namespace {

constexpr std::string_view kCsi = "\x1b[";

// The cursor's cell height in scan lines: 8 in the colour mode, 14 in the
// black-and-white one (whose shapes are given for the monochrome cell).
int CellHeight(TextMode mode) { return mode == TextMode::CO80 ? 8 : 14; }

// The xterm cursor styles: blinking block and blinking underline, as the PC's
// hardware cursor blinks; 0 is the terminal's own.
constexpr int kBlockStyle = 1;
constexpr int kUnderlineStyle = 3;
constexpr int kDefaultStyle = 0;

bool Blank(std::uint8_t code) { return code == ' '; }

std::string Number(int n) { return std::to_string(n); }

void AddParam(std::string& params, std::string_view p) {
  if (!params.empty()) params += ';';
  params += p;
}

void AddColour(std::string& params, int colour, bool background) {
  using Pen = TerminalRenderer::Pen;
  if (colour < 0) {
    AddParam(params, background ? "49" : "39");
  } else if (colour & Pen::kRgb) {
    AddParam(params, background ? "48;2;" : "38;2;");
    params += Number((colour >> 16) & 0xFF) + ';' + Number((colour >> 8) & 0xFF) + ';' +
              Number(colour & 0xFF);
  } else if (colour < 8) {
    AddParam(params, Number((background ? 40 : 30) + colour));
  } else {
    AddParam(params, Number((background ? 100 : 90) + colour - 8));
  }
}

// Everything of `pen` from the terminal's defaults.
std::string FullParams(const TerminalRenderer::Pen& pen) {
  std::string p = "0";
  if (pen.Bold) AddParam(p, "1");
  if (pen.Reverse) AddParam(p, "7");
  if (pen.Fg >= 0) AddColour(p, pen.Fg, false);
  if (pen.Bg >= 0) AddColour(p, pen.Bg, true);
  return p;
}

// Only what differs from `from`.
std::string ChangedParams(const TerminalRenderer::Pen& from, const TerminalRenderer::Pen& to) {
  std::string p;
  if (from.Bold != to.Bold) AddParam(p, to.Bold ? "1" : "22");
  if (from.Reverse != to.Reverse) AddParam(p, to.Reverse ? "7" : "27");
  if (from.Fg != to.Fg) AddColour(p, to.Fg, false);
  if (from.Bg != to.Bg) AddColour(p, to.Bg, true);
  return p;
}

int Rgb24(Rgb c) { return TerminalRenderer::Pen::kRgb | (c.R << 16) | (c.G << 8) | c.B; }

// The ANSI index of a PC colour: the dark eight reordered, the bright set after.
int AnsiIndex(int colour) { return kAnsiOfPc[static_cast<std::size_t>(colour & 7)] + (colour & 8); }

// The notice's text broken into lines of at most `width` characters.
std::vector<std::string> WrapWords(const std::vector<std::string>& paragraphs, int width) {
  std::vector<std::string> lines;
  const auto w = static_cast<std::size_t>(width);
  for (const std::string& text : paragraphs) {
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t end = std::min(text.find(' ', i), text.size());
      std::string word = text.substr(i, end - i);
      i = end + 1;
      while (word.size() > w) {  // a word longer than the terminal is wide
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        lines.push_back(word.substr(0, w));
        word.erase(0, w);
      }
      if (word.empty()) continue;
      if (!line.empty() && line.size() + 1 + word.size() > w) {
        lines.push_back(std::move(line));
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

TerminalRenderer::TerminalRenderer(const TerminalCaps& caps)
    : caps_(caps),
      glyphs_(caps),
      acsUsable_(!caps.Utf8 && !caps.EnterAcs.empty() && !caps.ExitAcs.empty() &&
                 !caps.AcsPairs.empty()) {}

std::string TerminalRenderer::Begin() {
  Invalidate();
  std::string out = "\x1b[?7l\x1b[m";
  // Terminals that shift to the line-drawing set find it only once it is named.
  if (acsUsable_) out += caps_.EnableAcs;
  penKnown_ = true;
  pen_ = Pen{};
  PlainCharset(out);
  return out;
}

void TerminalRenderer::Invalidate() {
  shows_ = Shows::Unknown;
  curX_ = curY_ = -1;
  penKnown_ = false;
  acsKnown_ = false;
  cursorVisible_ = -1;
  cursorStyle_ = -1;
}

bool TerminalRenderer::HasBlink(const TextScreen& screen) const {
  for (int y = 1; y <= TextScreen::kHeight; ++y) {
    for (int x = 1; x <= TextScreen::kWidth; ++x) {
      const Cell& c = screen.At(x, y);
      // A blank looks the same in both phases.
      if ((c.Attr & 0x80) != 0 && c.Char != 0 && c.Char != ' ' && c.Char != 255) return true;
    }
  }
  return false;
}

std::string TerminalRenderer::Update(const TextScreen& screen, int cols, int rows, bool blinkOn) {
  std::string out;
  if (cols != cols_ || rows != rows_) {
    cols_ = cols;
    rows_ = rows;
    shows_ = Shows::Unknown;
    curX_ = curY_ = -1;  // terminals move the cursor as they resize
  }
  if (cols <= 0 || rows <= 0) return out;
  if (cols < kNeededCols || rows < kNeededRows) {
    if (shows_ != Shows::Notice) DrawNotice(out);
    return out;
  }
  left_ = (cols - kNeededCols) / 2;
  top_ = (rows - kNeededRows) / 2;
  BuildWanted(screen, blinkOn);
  if (shows_ != Shows::Page) Repaint(out);
  for (int y = 0; y < rows_; ++y) DrawRow(out, y);
  SetAcs(out, false);  // between updates the terminal is left in its plain set
  PlaceCursor(out, screen);
  return out;
}

std::string TerminalRenderer::RestoreBytes() const {
  std::string bytes = "\x1b[0m";
  bytes += caps_.ExitAcs;
  bytes += "\x1b[?7h";
  if (caps_.CursorStyle) {
    bytes += kCsi;
    bytes += Number(kDefaultStyle) + " q";
  }
  bytes += caps_.ShowCursor;
  return bytes;
}

std::string TerminalRenderer::End(const TextScreen& screen, int cols, int rows,
                                  bool lineForPrompt) {
  std::string out = Update(screen, cols, rows, true);
  SetAcs(out, false);
  out += "\x1b[m\x1b[?7h";
  if (caps_.CursorStyle && cursorStyle_ != kDefaultStyle) {
    out += kCsi;
    out += Number(kDefaultStyle) + " q";
  }
  if (shows_ == Shows::Page) {
    MoveTo(out, left_ + screen.CursorX() - 1, top_ + screen.CursorY() - 1);
    // The shell's prompt follows at the cursor: give it a line of its own
    // below the last text, as the DOS prompt came after its line end.
    if (lineForPrompt) out += screen.CursorX() == 1 ? "\r" : "\r\n";
  } else if (rows > 0) {
    MoveTo(out, 0, rows - 1);
  }
  out += caps_.ShowCursor;
  Invalidate();  // the terminal is no longer ours
  return out;
}

TerminalRenderer::Pen TerminalRenderer::PenOf(const Look& look) const {
  Pen pen;
  int fg = look.Fg & 15;
  int bg = look.Bg & 15;
  if (caps_.Colours == ColourDepth::TrueColour) {
    if (look.Grey) {
      const auto grey = [](int c) {
        const auto l = static_cast<std::uint8_t>(Luma(c));
        return Rgb{l, l, l};
      };
      pen.Fg = Rgb24(kCgaPalette[static_cast<std::size_t>(TextGrey(fg))]);
      pen.Bg = Rgb24(grey(bg));
    } else {
      pen.Fg = Rgb24(kCgaPalette[static_cast<std::size_t>(fg)]);
      pen.Bg = Rgb24(kCgaPalette[static_cast<std::size_t>(bg)]);
    }
    return pen;
  }
  if (look.Grey) {
    fg = TextGrey(fg);
    bg = NearestGrey(bg);
  }
  switch (caps_.Colours) {
    case ColourDepth::Sixteen:
      pen.Fg = AnsiIndex(fg);
      pen.Bg = AnsiIndex(bg);
      break;
    case ColourDepth::Eight:
      pen.Fg = AnsiIndex(fg & 7);
      pen.Bold = (fg & 8) != 0;
      pen.Bg = AnsiIndex(bg & 7);
      break;
    default:  // no colours: bright text bold, a light background reversed
      pen.Bold = (fg & 8) != 0;
      // By the background alone, so a bar of one background stays one bar
      // whatever colours its text has.
      pen.Reverse = Luma(bg) >= 128;
      break;
  }
  return pen;
}

void TerminalRenderer::BuildWanted(const TextScreen& screen, bool blinkOn) {
  const bool grey = screen.Mode() == TextMode::BW80;
  const Look margin{' ', 7, static_cast<std::uint8_t>(screen.Border() & 15), grey};
  wanted_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), margin);
  for (int y = 1; y <= TextScreen::kHeight; ++y) {
    for (int x = 1; x <= TextScreen::kWidth; ++x) {
      const Cell& c = screen.At(x, y);
      Look look{c.Char == 0 ? std::uint8_t{' '} : c.Char, static_cast<std::uint8_t>(c.Attr & 15),
                static_cast<std::uint8_t>((c.Attr >> 4) & 7), grey};
      if ((c.Attr & 0x80) != 0 && !blinkOn) look.Code = ' ';
      wanted_[Index(left_ + x - 1, top_ + y - 1)] = look;
    }
  }
}

void TerminalRenderer::Repaint(std::string& out) {
  shown_.assign(wanted_.size(), Look{});
  out += "\x1b[?7l";  // a shell in between may have turned autowrap back on
  if (!acsKnown_) PlainCharset(out);
  if (caps_.BackColourErase) {
    // Erase everything in one blank so that only the rest is written: the
    // margin's when there is one, else the page's commonest.
    Look blank = wanted_[0];
    if (left_ == 0 && top_ == 0) {
      std::array<int, 256> count{};
      for (const Look& w : wanted_) {
        if (Blank(w.Code)) ++count[static_cast<std::size_t>(w.Fg * 16 + w.Bg)];
      }
      std::size_t best = 0;
      for (std::size_t i = 1; i < count.size(); ++i) {
        if (count[i] > count[best]) best = i;
      }
      blank.Fg = static_cast<std::uint8_t>(best / 16);
      blank.Bg = static_cast<std::uint8_t>(best % 16);
    }
    blank.Code = ' ';
    SetPen(out, PenOf(blank));
    out += "\x1b[2J";
    shown_.assign(wanted_.size(), blank);
  }
  shows_ = Shows::Page;
}

void TerminalRenderer::DrawRow(std::string& out, int y) {
  const std::size_t base = Index(0, y);
  for (int x = 0; x < cols_;) {
    const Look& w = wanted_[base + static_cast<std::size_t>(x)];
    if (w == shown_[base + static_cast<std::size_t>(x)]) {
      ++x;
      continue;
    }
    if (caps_.BackColourErase && Blank(w.Code)) {
      // A run of the same blank is erased rather than written.
      int run = x;
      while (run < cols_ && wanted_[base + static_cast<std::size_t>(run)] == w) ++run;
      int last = run - 1;
      while (last > x && wanted_[base + static_cast<std::size_t>(last)] ==
                             shown_[base + static_cast<std::size_t>(last)]) {
        --last;
      }
      const int span = last - x + 1;
      const std::string erase = std::string(kCsi) + Number(span) + "X";
      if ((run == cols_ && span > 3) || span > static_cast<int>(erase.size()) + 3) {
        MoveTo(out, x, y);
        SetPen(out, PenOf(w));
        const int until = run == cols_ ? cols_ : last + 1;
        out += run == cols_ ? std::string("\x1b[K") : erase;
        for (int i = x; i < until; ++i) shown_[base + static_cast<std::size_t>(i)] = w;
        x = until;
        continue;
      }
    }
    MoveTo(out, x, y);
    SetPen(out, PenOf(w));
    Put(out, w.Code);
    shown_[base + static_cast<std::size_t>(x)] = w;
    ++x;
  }
}

void TerminalRenderer::Put(std::string& out, std::uint8_t code) {
  if (acsUsable_) {
    if (glyphs_.LineDrawing(code)) {
      SetAcs(out, true);
    } else if (!Blank(code)) {
      SetAcs(out, false);
    }
  }
  out += glyphs_.Text(code);
  ++curX_;
  // With autowrap off the cursor stays on the last column; not every terminal
  // agrees where, so it counts as not known.
  if (curX_ >= cols_) curX_ = -1;
}

void TerminalRenderer::DrawNotice(std::string& out) {
  SetAcs(out, false);
  out += "\x1b[m\x1b[2J";
  shown_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), Look{});
  penKnown_ = true;
  pen_ = Pen{};
  if (cursorVisible_ != 0) {
    out += caps_.HideCursor;
    cursorVisible_ = 0;
  }
  const std::vector<std::string> lines =
      WrapWords({"The game needs a terminal of " + Number(kNeededCols) + "x" + Number(kNeededRows) +
                     " characters.",
                 "This one has " + Number(cols_) + "x" + Number(rows_) + "."},
                cols_);
  const int count = std::min(static_cast<int>(lines.size()), rows_);
  const int top = (rows_ - count) / 2;
  for (int i = 0; i < count; ++i) {
    const auto& line = lines[static_cast<std::size_t>(i)];
    MoveTo(out, (cols_ - static_cast<int>(line.size())) / 2, top + i);
    out += line;
    curX_ = -1;
  }
  shows_ = Shows::Notice;
}

void TerminalRenderer::PlaceCursor(std::string& out, const TextScreen& screen) {
  const int start = screen.CursorStart() & 0x1F;
  const int end = screen.CursorEnd() & 0x1F;
  // Bit 5 of the start line turns the cursor off; so does a start below the end.
  const bool visible = (screen.CursorStart() & 0x20) == 0 && start <= end;
  if (!visible) {
    if (cursorVisible_ != 0) {
      out += caps_.HideCursor;
      cursorVisible_ = 0;
    }
    return;
  }
  MoveTo(out, left_ + screen.CursorX() - 1, top_ + screen.CursorY() - 1);
  if (cursorVisible_ != 1) {
    out += caps_.ShowCursor;
    cursorVisible_ = 1;
    cursorStyle_ = -1;  // showing may have reset the style (xterm's cnorm stops the blink)
  }
  if (!caps_.CursorStyle) return;
  // A shape in the lower half of the cell is an underline, any taller one a block.
  const int style = start * 2 >= CellHeight(screen.Mode()) ? kUnderlineStyle : kBlockStyle;
  if (style != cursorStyle_) {
    out += kCsi;
    out += Number(style) + " q";
    cursorStyle_ = style;
  }
}

void TerminalRenderer::MoveTo(std::string& out, int x, int y) {
  if (curX_ == x && curY_ == y) return;
  const std::string csi(kCsi);
  std::string best = csi + Number(y + 1);
  if (x > 0) best += ';' + Number(x + 1);
  best += 'H';
  if (x == 0 && y == 0) best = csi + 'H';
  const auto consider = [&best](std::string s) {
    if (s.size() < best.size()) best = std::move(s);
  };
  if (curY_ == y) {
    if (x == 0) consider("\r");
    consider(csi + Number(x + 1) + 'G');
    if (curX_ > x) {
      const int n = curX_ - x;
      if (n <= 3) consider(std::string(static_cast<std::size_t>(n), '\b'));
      consider(csi + (n > 1 ? Number(n) : "") + 'D');
    } else if (curX_ >= 0) {
      const int n = x - curX_;
      consider(csi + (n > 1 ? Number(n) : "") + 'C');
      if (n <= 6 && Rewritable(curX_, x, y)) {
        std::string text;
        for (int i = curX_; i < x; ++i) text += glyphs_.Text(shown_[Index(i, y)].Code);
        consider(std::move(text));
      }
    }
  } else if (curX_ == x && curY_ >= 0) {
    const int n = y > curY_ ? y - curY_ : curY_ - y;
    consider(csi + (n > 1 ? Number(n) : "") + (y > curY_ ? 'B' : 'A'));
  }
  out += best;
  curX_ = x;
  curY_ = y;
}

bool TerminalRenderer::Rewritable(int from, int to, int y) const {
  if (!penKnown_) return false;
  for (int i = from; i < to; ++i) {
    const Look& s = shown_[Index(i, y)];
    if (s.Fg == 0xFF || !(PenOf(s) == pen_)) return false;
    if (acsUsable_ && !Blank(s.Code) && glyphs_.LineDrawing(s.Code) != (acsKnown_ && acsOn_)) {
      return false;
    }
    if (acsUsable_ && !acsKnown_) return false;
  }
  return true;
}

void TerminalRenderer::SetPen(std::string& out, const Pen& pen) {
  if (penKnown_ && pen == pen_) return;
  std::string params = FullParams(pen);
  // A terminal without colours may be old enough not to know 22 and 27.
  if (penKnown_ && caps_.Colours != ColourDepth::None) {
    std::string changed = ChangedParams(pen_, pen);
    if (changed.size() <= params.size()) params = std::move(changed);
  }
  if (params == "0") params.clear();
  out += kCsi;
  out += params;
  out += 'm';
  pen_ = pen;
  penKnown_ = true;
}

void TerminalRenderer::PlainCharset(std::string& out) {
  // Whatever ran before may have left the line-drawing set on.
  out += caps_.ExitAcs.empty() ? std::string("\x1b(B") : caps_.ExitAcs;
  acsOn_ = false;
  acsKnown_ = true;
}

void TerminalRenderer::SetAcs(std::string& out, bool on) {
  if (!acsUsable_) return;
  if (acsKnown_ && acsOn_ == on) return;
  out += on ? caps_.EnterAcs : caps_.ExitAcs;
  acsOn_ = on;
  acsKnown_ = true;
}

}  // namespace quorble
