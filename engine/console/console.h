#pragma once

#include <cstdint>
#include <string_view>

#include "engine/console/host.h"
#include "engine/console/keyboard_queue.h"
#include "engine/console/random_generator.h"
#include "engine/console/text_screen.h"

namespace quorble {

// The DOS services the engine calls: text console, keyboard, speaker, timer,
// clock, random generator, BIOS video and program end, with the Ctrl-Break
// rules. It owns the models and reaches the outside only through its Host.
class Console {
 public:
  explicit Console(Host& host, TextMode startMode = TextMode::CO80, std::uint8_t foundAttr = 0x07);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Text console. Positions are window-relative, 1-based.
  void TextMode(quorble::TextMode mode) { screen_.SetTextMode(mode); }
  void Window(int left, int top, int right, int bottom) {
    screen_.SetWindow(left, top, right, bottom);
  }
  void GotoXY(int x, int y) { screen_.GotoXY(x, y); }
  int WhereX() const { return screen_.WhereX(); }
  int WhereY() const { return screen_.WhereY(); }
  void ClrScr() { screen_.ClrScr(); }
  void ClrEol() { screen_.ClrEol(); }
  void InsLine() { screen_.InsLine(); }
  void TextColor(int color) { screen_.TextColor(color); }
  void TextBackground(int color) { screen_.TextBackground(color); }

  // Writes at the cursor in the current colours; a pending break ends the
  // program once the text is on the screen.
  void Write(std::string_view text);
  void Write(char ch) { Write(std::string_view(&ch, 1)); }
  void WriteLn(std::string_view text = {});
  // Right-aligned in width columns, never cut.
  void WriteInt(long value, int width = 0);

  // Keyboard.
  bool KeyPressed();
  std::uint8_t ReadKey();

  // Speaker and timer.
  void Sound(int hertz);
  void NoSound();
  void Delay(int milliseconds);

  // Clock and random numbers.
  void Randomize() { random_.SeedFrom(host_.Now()); }
  std::uint16_t Random(std::uint16_t range) { return random_.Next(range); }
  RandomGenerator& Generator() { return random_; }

  // BIOS video: cursor shape (start, end scan lines) and border colour.
  void VideoSetCursorShape(std::uint8_t start, std::uint8_t end) {
    screen_.SetCursorScanLines(start, end);
  }
  void VideoSetBorder(std::uint8_t color) { screen_.SetBorder(color); }

  // Ends the program with an exit code; the screen stays as it is.
  [[noreturn]] void Halt(int code);

  TextScreen& Screen() { return screen_; }
  const TextScreen& Screen() const { return screen_; }
  KeyboardQueue& Keys() { return keys_; }

 private:
  void PutText(std::string_view text);
  void NoteHostBreak();
  void CheckBreak();
  [[noreturn]] void BreakOut();

  Host& host_;
  TextScreen screen_;
  KeyboardQueue keys_;
  RandomGenerator random_;
};

}  // namespace quorble
