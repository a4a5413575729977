/*
 * Holds keys in a ring and hands them out as single codes, spreading an extended key over two
 * reads.
 */
#include "engine/console/keyboard_queue.h"

namespace quorble {

std::uint8_t KeyboardQueue::Read() {
  if (pending_ >= 0) {
    const auto code = static_cast<std::uint8_t>(pending_);
    pending_ = -1;
    return code;
  }
  if (count_ == 0) return 0;
  const KeyEvent key = ring_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  if (key.Extended) {
    // Scan(72) gives 27 now and 72 on the next call, ahead of the keys still in the ring.
    pending_ = key.Code;
    return 27;
  }
  return key.Code;
}

bool KeyboardQueue::Push(KeyEvent key) {
  if (count_ == kCapacity) return false;
  ring_[(head_ + count_) % kCapacity] = key;
  ++count_;
  return true;
}

void KeyboardQueue::Clear() {
  head_ = 0;
  count_ = 0;
  pending_ = -1;
}

void KeyboardQueue::NoteBreak() {
  if (break_) return;
  break_ = true;
  Push(KeyEvent::Char(0));
}

}  // namespace quorble
