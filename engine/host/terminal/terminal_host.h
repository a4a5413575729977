#pragma once

#include <termios.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/host.h"
#include "engine/host/terminal/key_decoder.h"
#include "engine/host/terminal/key_table.h"
#include "engine/host/terminal/pc_speaker.h"
#include "engine/host/terminal/quiet_stderr.h"
#include "engine/host/terminal/raw_mode.h"
#include "engine/host/terminal/signals.h"
#include "engine/host/terminal/terminal_caps.h"
#include "engine/host/terminal/terminal_keys.h"
#include "engine/host/terminal/terminal_renderer.h"
#include "engine/host/terminal/terminfo.h"

namespace quorble {

// The real platform: the terminal on standard input and output for the
// screen and the keys, the sound card for the speaker, the system clocks.
// Takes the terminal when built and gives it back as found when destroyed.
class TerminalHost : public Host {
 public:
  // Both standard input and output must be terminals.
  TerminalHost();
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  void Attach(const TextScreen& screen) override;
  void Poll(KeyboardQueue& keys) override;
  void Wait(KeyboardQueue& keys) override;
  bool BreakRequested() override;
  void Pause(int milliseconds) override;
  void Tone(int hertz) override;
  void ToneOff() override;
  void Beep() override;
  TimeOfDay Now() override;
  void Finish() override;

  // For the report of a fatal fault, which cannot ask the renderer: the
  // modes as found (null when unknown) and bytes that undo the screen set-up.
  const termios* FoundModes() const;
  std::string RestoreBytes() const { return renderer_.RestoreBytes(); }
  int InputFd() const { return in_; }

 private:
  static std::int64_t Micros();
  // Waits up to timeoutMicros (-1: no limit) for input or a signal and takes
  // what came; keys wait in the backlog until delivered.
  void Pump(std::int64_t timeoutMicros);
  void ReadInput();
  void EndOfInput();
  void HandleSignals();
  void Suspend();
  void Resume();
  void QuerySize();
  void Deliver(KeyboardQueue& keys);
  // Brings the terminal up to date; unless forced, at most one frame per
  // kFrameMicros.
  void Draw(bool force);
  // Draws the whole page now, changed or not.
  void Redraw();
  // Micros until the blink phase turns, or -1 when nothing blinks.
  std::int64_t UntilBlinkTurns(std::int64_t now) const;
  void Send(std::string_view bytes);

  const int in_;
  const int out_;
  Terminfo terminfo_;
  TerminalCaps caps_;
  TerminalRenderer renderer_;
  KeyTable keyTable_;
  KeyDecoder decoder_;
  SignalPipe signals_;
  RawMode raw_;
  QuietStderr quietStderr_;
  PcSpeaker speaker_;

  const TextScreen* screen_ = nullptr;
  int cols_ = TextScreen::kWidth;
  int rows_ = TextScreen::kHeight;
  bool break_ = false;
  bool inputEnded_ = false;
  bool outputGone_ = false;
  int tone_ = 0;
  std::int64_t lastFrame_ = -1'000'000;
  // What the terminal was last brought up to.
  std::uint64_t drawnVersion_ = ~std::uint64_t{0};
  bool drawnBlink_ = false;
  std::int64_t lastPollEnd_ = 0;
  // Keys decoded but not yet in the keyboard buffer (full, or mid-pause).
  std::deque<KeyEvent> backlog_;
  std::vector<KeyEvent> decoded_;
};

}  // namespace quorble
