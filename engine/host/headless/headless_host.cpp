/*
 * Simulates the clock and keyboard from a script of timed keys, so a run needs no real input or
 * waiting. Poll and Wait share Advance, which delivers due keys first and moves time only when no
 * key or break is pending. When no event is left, Idle either throws HeadlessStop or marks the end
 * of input, which then counts as a break. The free functions at the end read a screen back as
 * text.
 */
#include "engine/host/headless/headless_host.h"

#include <algorithm>

#include "engine/console/cp437.h"

namespace quorble {

void HeadlessHost::Type(std::string_view codes) { TypeAt(NowMs(), codes); }

void HeadlessHost::TypeAt(std::int64_t ms, std::string_view codes) {
  for (char c : codes) KeyAt(ms, KeyEvent::Char(static_cast<std::uint8_t>(c)));
}

void HeadlessHost::KeyAt(std::int64_t ms, KeyEvent key) {
  // Milliseconds become microseconds, and a past time is raised to now, so the key is due at the
  // next delivery and the unread part of the script stays sorted.
  const std::int64_t at = std::max(ms * 1000, nowMicros_);
  // Keys at the same moment keep the order in which they were given.
  const auto pos =
      std::upper_bound(script_.begin() + static_cast<std::ptrdiff_t>(next_), script_.end(), at,
                       [](std::int64_t t, const Scheduled& s) { return t < s.AtMicros; });
  script_.insert(pos, Scheduled{at, key});
}

bool HeadlessHost::Deliver(KeyboardQueue& keys) {
  bool any = false;
  while (next_ < script_.size() && script_[next_].AtMicros <= nowMicros_) {
    keys.Push(script_[next_].Key);
    ++next_;
    any = true;
  }
  return any;
}

void HeadlessHost::Idle() {
  if (whenIdle_ == WhenIdle::Stop) throw HeadlessStop{};
  endOfInput_ = true;
}

std::int64_t HeadlessHost::NextEventMicros() const {
  std::int64_t next = -1;
  if (!ScriptEmpty()) next = script_[next_].AtMicros;
  // Only a break still ahead counts as an event; -1 means nothing is left.
  if (breakAtMicros_ > nowMicros_ && (next < 0 || breakAtMicros_ < next)) next = breakAtMicros_;
  return next;
}

void HeadlessHost::Poll(KeyboardQueue& keys) { Advance(keys, false); }

void HeadlessHost::Wait(KeyboardQueue& keys) { Advance(keys, true); }

void HeadlessHost::Advance(KeyboardQueue& keys, bool toNextEvent) {
  if (Deliver(keys) || keys.KeyWaiting() || BreakRequested()) return;
  const std::int64_t next = NextEventMicros();
  if (next < 0) {
    Idle();
    return;
  }
  // Wait jumps straight to the event, while Poll adds a fixed cost, so 10 idle polls advance the
  // clock by 10 times pollCostMicros_.
  nowMicros_ = toNextEvent ? std::max(nowMicros_, next) : nowMicros_ + pollCostMicros_;
  Deliver(keys);
}

bool HeadlessHost::BreakRequested() {
  return break_ || endOfInput_ || (breakAtMicros_ >= 0 && nowMicros_ >= breakAtMicros_);
}

std::string RowText(const TextScreen& screen, int y) {
  std::string row;
  for (int x = 1; x <= TextScreen::kWidth; ++x) row += Cp437ToUtf8(screen.At(x, y).Char);
  return row;
}

std::string ScreenText(const TextScreen& screen) {
  std::string text;
  for (int y = 1; y <= TextScreen::kHeight; ++y) {
    text += RowText(screen, y);
    text += '\n';
  }
  return text;
}

// Gives one raw byte per cell, both end columns included, where RowText converts to UTF-8.
std::string RowBytes(const TextScreen& screen, int y, int left, int right) {
  std::string row;
  for (int x = left; x <= right; ++x) row += static_cast<char>(screen.At(x, y).Char);
  return row;
}

}  // namespace quorble
