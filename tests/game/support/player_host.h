#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/host/headless/headless_host.h"

namespace quorble::testing {

// A headless host with a player: each press (one key or several arriving
// together) comes only once the engine waits for a key, so the discards
// before a wait never swallow it. A wait is a blocking read, or the third key
// test in a row that finds nothing (a discard makes one fruitless test, and at
// most two discards come back to back before a wait). With no press left the
// host is idle at the next wait (WhenIdle), not at a discard. Keys scripted on
// the plain host's clock (Type, TypeAt) still arrive on that clock.
class PlayerHost : public HeadlessHost {
 public:
  PlayerHost() { SetPollCost(0); }

  void Press(std::string_view codes) {
    std::vector<KeyEvent> keys;
    for (char c : codes) keys.push_back(KeyEvent::Char(static_cast<std::uint8_t>(c)));
    presses_.push_back(keys);
  }
  void PressScan(std::uint8_t scan) { presses_.push_back({KeyEvent::Scan(scan)}); }
  void PressKeys(std::vector<KeyEvent> keys) { presses_.push_back(std::move(keys)); }
  std::size_t PressesLeft() const { return presses_.size(); }
  // Asked for the next press once the scripted ones are used up; an empty
  // press means the player has nothing more to type.
  void SetPlayer(std::function<std::vector<KeyEvent>()> player) { player_ = std::move(player); }

  void Poll(KeyboardQueue& keys) override {
    if (keys.KeyWaiting() || !ScriptEmpty()) {
      fruitless_ = 0;
    } else {
      if (++fruitless_ < 3) return;  // a discard, not a wait
      DeliverPress();
    }
    HeadlessHost::Poll(keys);
  }
  void Wait(KeyboardQueue& keys) override {
    if (!keys.KeyWaiting() && ScriptEmpty()) DeliverPress();
    HeadlessHost::Wait(keys);
  }

 private:
  void DeliverPress() {
    if (presses_.empty() && player_) {
      auto press = player_();
      if (!press.empty()) presses_.push_back(std::move(press));
    }
    if (presses_.empty()) return;
    for (const KeyEvent& k : presses_.front()) KeyAt(NowMs(), k);
    presses_.pop_front();
    fruitless_ = 0;
  }

  std::deque<std::vector<KeyEvent>> presses_;
  std::function<std::vector<KeyEvent>()> player_;
  int fruitless_ = 0;
};

}  // namespace quorble::testing
