#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/console.h"
#include "engine/console/program_exit.h"
#include "engine/game/bank_table.h"
#include "engine/game/quiz.h"
#include "engine/host/headless/headless_host.h"
#include "tests/support/run_engine.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {

// A bank of plain texts for the pages' tests; the pages never show it.
const BankTable& ScreensFixtureBank();

// The headless host in its Stop mode, made to stop only at a wait: with
// nothing left to arrive, the first fruitless key tests in a row pass quietly
// (the discards: at most two come back to back before a wait) and the next
// one stops the run. StopAfter(1) stops at the very first, a page's discard.
class ScreenHost : public HeadlessHost {
 public:
  ScreenHost() { SetWhenIdle(WhenIdle::Stop); }
  void StopAfter(int fruitlessTests) { stopAfter_ = fruitlessTests; }

  // The screen as it stood when each pause began, with the pause's length.
  struct Shot {
    int Ms;
    TextScreen Screen;
  };
  void RecordPauses() { recording_ = true; }
  const std::vector<Shot>& Shots() const { return shots_; }
  void Pause(int milliseconds) override {
    if (recording_) shots_.push_back({milliseconds, Screen()});
    HeadlessHost::Pause(milliseconds);
  }

  void Poll(KeyboardQueue& keys) override {
    if (keys.KeyWaiting() || !ScriptEmpty()) {
      fruitless_ = 0;
    } else if (++fruitless_ < stopAfter_) {
      return;
    }
    HeadlessHost::Poll(keys);
  }

 private:
  int stopAfter_ = 3;
  int fruitless_ = 0;
  bool recording_ = false;
  std::vector<Shot> shots_;
};

// One program run on the headless host, stopping at the first wait for a key
// that nothing scripted will answer, so a test can look at the screen as the
// player sees it while the engine waits.
class ScreenRig {
 public:
  explicit ScreenRig(const VolumeProfile& profile, bool colorScreen = true, bool soundOn = true)
      : quiz_(con_, profile, ScreensFixtureBank()) {
    quiz_.State().ColorScreen = colorScreen;
    quiz_.State().SoundOn = soundOn;
  }

  Outcome Run(const std::function<void(Quiz&)>& routine) {
    return RunEngine([&] { routine(quiz_); });
  }

  ScreenHost& Host() { return host_; }
  Console& Con() { return con_; }
  Quiz& Game() { return quiz_; }
  GameState& State() { return quiz_.State(); }
  const TextScreen& Screen() const { return con_.Screen(); }

 private:
  ScreenHost host_;
  Console con_{host_};
  Quiz quiz_;
};

// The cursor shapes as scan lines (start, end).
inline std::array<int, 2> CursorLines(const TextScreen& s) {
  return {s.CursorStart(), s.CursorEnd()};
}
inline constexpr std::array<int, 2> kHiddenLines = {0x20, 0x00};

// Columns left..right of row y hold blanks on this background, whatever the
// text colour left over from earlier writes.
inline ::testing::AssertionResult BlanksOn(const TextScreen& s, int left, int right, int y,
                                           int background) {
  for (int x = left; x <= right; ++x) {
    const Cell& c = s.At(x, y);
    if (c.Char != ' ' || ((c.Attr >> 4) & 0x07) != background) {
      return ::testing::AssertionFailure()
             << "cell (" << x << "," << y << ") holds " << int{c.Char} << " on background "
             << ((c.Attr >> 4) & 0x07) << ", wanted a blank on " << background;
    }
  }
  return ::testing::AssertionSuccess();
}

// A line of text written from column x of row y, and nothing after it up to
// the right edge but blanks on the background.
inline ::testing::AssertionResult LineAt(const TextScreen& s, int x, int y, std::string_view text,
                                         std::uint8_t attr, int right, int background) {
  if (auto r = TextAt(s, x, y, text, attr); !r) return r;
  return BlanksOn(s, x + static_cast<int>(text.size()), right, y, background);
}

}  // namespace quorble::testing
