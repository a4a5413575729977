#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/host.h"

namespace quorble {

// Thrown by a headless host in Stop mode when the engine waits for a key that
// the script does not hold: the test then looks at the screen as it stands.
struct HeadlessStop {};

// The host of the tests: a virtual clock that pauses advance at once,
// scripted keys, a log of tone changes, a settable break flag.
class HeadlessHost : public Host {
 public:
  struct ToneChange {
    std::int64_t AtMicros;
    int Hertz;  // 0: tone off
    bool operator==(const ToneChange&) const = default;
  };
  enum class WhenIdle {
    EndOfInput,  // like a closed terminal: the break flag is set
    Stop,        // throw HeadlessStop
  };

  HeadlessHost() = default;

  // Keys arriving now, or at a virtual time (ms from the start).
  void Type(std::string_view codes);
  void TypeAt(std::int64_t ms, std::string_view codes);
  void Key(KeyEvent key) { KeyAt(NowMs(), key); }
  void KeyAt(std::int64_t ms, KeyEvent key);
  void Extended(std::uint8_t scan) { Key(KeyEvent::Scan(scan)); }

  void RequestBreak() { break_ = true; }
  void BreakAt(std::int64_t ms) { breakAtMicros_ = ms * 1000; }
  void SetTimeOfDay(TimeOfDay t) { timeOfDay_ = t; }
  // Virtual time that one fruitless key test costs.
  void SetPollCost(std::int64_t micros) { pollCostMicros_ = micros; }
  void SetWhenIdle(WhenIdle w) { whenIdle_ = w; }

  std::int64_t NowMicros() const { return nowMicros_; }
  std::int64_t NowMs() const { return nowMicros_ / 1000; }
  const std::vector<ToneChange>& Tones() const { return tones_; }
  int Beeps() const { return beeps_; }
  bool Finished() const { return finished_; }
  const TextScreen& Screen() const { return *screen_; }
  bool ScriptEmpty() const { return next_ == script_.size(); }

  // Host.
  void Attach(const TextScreen& screen) override { screen_ = &screen; }
  void Poll(KeyboardQueue& keys) override;
  void Wait(KeyboardQueue& keys) override;
  bool BreakRequested() override;
  void Pause(int milliseconds) override { nowMicros_ += std::int64_t{milliseconds} * 1000; }
  void Tone(int hertz) override { tones_.push_back({nowMicros_, hertz}); }
  void ToneOff() override { tones_.push_back({nowMicros_, 0}); }
  void Beep() override { ++beeps_; }
  TimeOfDay Now() override { return timeOfDay_; }
  void Finish() override { finished_ = true; }

 private:
  struct Scheduled {
    std::int64_t AtMicros;
    KeyEvent Key;
  };
  bool Deliver(KeyboardQueue& keys);
  std::int64_t NextEventMicros() const;  // -1: nothing more will happen
  void Idle();
  // Lets virtual time pass: one poll's cost, or up to the next scripted event.
  void Advance(KeyboardQueue& keys, bool toNextEvent);

  const TextScreen* screen_ = nullptr;
  std::vector<Scheduled> script_;  // sorted by arrival
  std::size_t next_ = 0;
  std::int64_t nowMicros_ = 0;
  std::int64_t pollCostMicros_ = 50;
  std::int64_t breakAtMicros_ = -1;
  bool break_ = false;
  bool endOfInput_ = false;
  WhenIdle whenIdle_ = WhenIdle::EndOfInput;
  TimeOfDay timeOfDay_{};
  std::vector<ToneChange> tones_;
  int beeps_ = 0;
  bool finished_ = false;
};

// The screen as the player reads it: each row as UTF-8 (code page 437 glyphs).
std::string RowText(const TextScreen& screen, int y);
// All 25 rows, each followed by a line end.
std::string ScreenText(const TextScreen& screen);
// The characters of columns left..right of row y, as raw bytes.
std::string RowBytes(const TextScreen& screen, int y, int left = 1, int right = 80);

}  // namespace quorble
