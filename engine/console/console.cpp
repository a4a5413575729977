/*
 * Passes program output to the screen model and takes keys from the queue, which the host fills.
 * Writes and ReadKey run CheckBreak, which ends the program by exception once a break is noted.
 * KeyPressed only notes the break, so a polling loop stops on the key queued for it and ends in
 * its ReadKey.
 */
#include "engine/console/console.h"

#include "engine/console/counted_text.h"
#include "engine/console/program_exit.h"

namespace quorble {

Console::Console(Host& host, quorble::TextMode startMode, std::uint8_t foundAttr)
    : host_(host), screen_(startMode, foundAttr) {
  host_.Attach(screen_);
}

void Console::PutText(std::string_view text) {
  for (char c : text) {
    if (c == 7) {
      host_.Beep();
    } else {
      screen_.Put(static_cast<std::uint8_t>(c));
    }
  }
}

void Console::Write(std::string_view text) {
  PutText(text);
  CheckBreak();
}

void Console::WriteLn(std::string_view text) {
  PutText(text);
  PutText("\r\n");
  CheckBreak();
}

void Console::WriteInt(long value, int width) {
  const auto digits = NumberText(value);
  // For -42 in width 5 this puts two blanks; a width of 3 or less puts none.
  for (int pad = width - static_cast<int>(digits.Length()); pad > 0; --pad) screen_.Put(' ');
  Write(digits.View());
}

bool Console::KeyPressed() {
  host_.Poll(keys_);
  NoteHostBreak();
  return keys_.KeyWaiting();
}

std::uint8_t Console::ReadKey() {
  for (;;) {
    host_.Poll(keys_);
    // Tested before the queue is read, so a break wins over keys typed ahead.
    CheckBreak();
    if (keys_.KeyWaiting()) return keys_.Read();
    host_.Wait(keys_);
  }
}

void Console::Sound(int hertz) {
  if (hertz <= 18) return;  // the timer can't go lower: a sounding tone goes on
  host_.Tone(hertz);
}

void Console::NoSound() { host_.ToneOff(); }

void Console::Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  host_.Pause(milliseconds);
}

void Console::Halt(int code) {
  host_.Finish();
  throw ProgramExit{code};
}

void Console::NoteHostBreak() {
  if (!keys_.BreakNoted() && host_.BreakRequested()) keys_.NoteBreak();
}

void Console::CheckBreak() {
  NoteHostBreak();
  if (keys_.BreakNoted()) BreakOut();
}

void Console::BreakOut() {
  keys_.Clear();
  screen_.Write("^C\r\n");
  Halt(255);
}

}  // namespace quorble
