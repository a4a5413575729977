#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/console/key_event.h"

namespace quorble {

// The keyboard buffer with its pending second code and the break flag.
class KeyboardQueue {
 public:
  static constexpr std::size_t kCapacity = 256;

  // True while a key waits or the second code of an extended key is pending.
  bool KeyWaiting() const { return pending_ >= 0 || count_ > 0; }

  // The next code; only valid while KeyWaiting().
  std::uint8_t Read();

  // False when the buffer is full and the key is lost.
  bool Push(KeyEvent key);

  // Empties the buffer and forgets a pending second code.
  void Clear();

  // Ctrl-Break: noted once, and a key is put into the buffer as the PC
  // keyboard handler does, so that polling waits come to their read.
  void NoteBreak();
  bool BreakNoted() const { return break_; }

 private:
  std::array<KeyEvent, kCapacity> ring_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  int pending_ = -1;
  bool break_ = false;
};

}  // namespace quorble
