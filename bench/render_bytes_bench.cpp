// Bytes the renderer sends for a full repaint and for one changed row, against
// the least that could show the change: the glyphs alone (blanks can be erased
// for nothing) and, for the row, one cursor move.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/cp437.h"
#include "engine/console/text_screen.h"
#include "engine/host/terminal/terminal_renderer.h"

namespace quorble {
namespace {

// A question screen's make-up: a frame, texts in a few colours, a status line.
TextScreen QuestionPage() {
  TextScreen s;
  s.TextBackground(1);
  s.ClrScr();
  s.TextColor(14);
  s.Write("\xD5" + std::string(78, '\xCD') + "\xB8");
  for (int y = 2; y <= 23; ++y) {
    s.SetCell(1, y, Cell{179, 0x1E});
    s.SetCell(80, y, Cell{179, 0x1E});
  }
  s.GotoXY(1, 24);
  s.Write("\xD4" + std::string(78, '\xCD') + "\xBE");
  s.GotoXY(12, 5);
  s.TextColor(15);
  s.Write("Which officer first took the helm when the captain left the ship?");
  for (int i = 0; i < 4; ++i) {
    s.GotoXY(8, 12 + 2 * i);
    s.TextColor(11);
    s.Write(std::to_string(i + 1) + ". ");
    s.TextColor(10);
    s.Write("An answer of some thirty characters long");
  }
  s.GotoXY(1, 25);
  s.TextBackground(4);
  s.TextColor(15);
  s.ClrEol();
  s.Write(" Credits: 10   Right: 0   Question 1 of 100");
  s.GotoXY(50, 20);
  return s;
}

std::size_t GlyphBytes(const TextScreen& s, int left, int right, int y, bool blanks = true) {
  std::size_t n = 0;
  for (int x = left; x <= right; ++x) {
    if (blanks || s.At(x, y).Char != ' ') n += Cp437ToUtf8(s.At(x, y).Char).size();
  }
  return n;
}

TerminalCaps Caps(ColourDepth depth) {
  TerminalCaps caps;
  caps.Colours = depth;
  caps.BackColourErase = true;
  caps.CursorStyle = true;
  return caps;
}

void Report(benchmark::State& state, double bytes, double least) {
  state.counters["bytes"] = bytes;
  state.counters["least"] = least;
  state.counters["ratio"] = bytes / least;
}

// depth: a ColourDepth (2 sixteen colours, 3 truecolour); cols: 80 (x25) or 100 (x30).
void BM_FullRepaint(benchmark::State& state) {
  const TextScreen page = QuestionPage();
  const int cols = static_cast<int>(state.range(1));
  const int rows = cols == 80 ? 25 : 30;
  TerminalRenderer r(Caps(static_cast<ColourDepth>(state.range(0))));
  std::size_t bytes = 0;
  for (auto _ : state) {
    r.Invalidate();
    const std::string out = r.Update(page, cols, rows, true);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  std::size_t least = 0;
  for (int y = 1; y <= 25; ++y) least += GlyphBytes(page, 1, 80, y, false);
  Report(state, static_cast<double>(bytes), static_cast<double>(least));
}
BENCHMARK(BM_FullRepaint)
    ->ArgNames({"depth", "cols"})
    ->ArgsProduct({{static_cast<int>(ColourDepth::Sixteen),
                    static_cast<int>(ColourDepth::TrueColour)},
                   {80, 100}});

// A new answer text on one row, then the old one back.
void BM_OneChangedRow(benchmark::State& state) {
  TextScreen a = QuestionPage();
  TextScreen b = a;
  b.GotoXY(11, 14);
  b.TextBackground(1);
  b.TextColor(10);
  b.Write("Another answer of much the same length");
  TerminalRenderer r(Caps(static_cast<ColourDepth>(state.range(0))));
  r.Update(a, 80, 25, true);
  std::size_t bytes = 0;
  bool flip = false;
  for (auto _ : state) {
    const std::string out = r.Update(flip ? a : b, 80, 25, true);
    flip = !flip;
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  int first = 81, last = 0;
  for (int x = 1; x <= 80; ++x) {
    if (!(a.At(x, 14) == b.At(x, 14))) {
      first = std::min(first, x);
      last = x;
    }
  }
  const std::size_t least = std::string("\x1b[14;11H").size() + GlyphBytes(b, first, last, 14);
  Report(state, static_cast<double>(bytes), static_cast<double>(least));
}
BENCHMARK(BM_OneChangedRow)
    ->ArgName("depth")
    ->Arg(static_cast<int>(ColourDepth::Sixteen))
    ->Arg(static_cast<int>(ColourDepth::TrueColour));

}  // namespace
}  // namespace quorble
