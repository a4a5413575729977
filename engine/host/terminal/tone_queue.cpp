/*
 * A ring buffer for one pushing and one popping thread. Its head and tail counters only grow and
 * are masked into slot numbers.
 */
#include "engine/host/terminal/tone_queue.h"

#include <bit>

namespace quorble {

ToneQueue::ToneQueue(std::size_t capacity)
    : slots_(new ToneChange[std::bit_ceil(capacity < 1 ? std::size_t{1} : capacity)]),
      mask_(std::bit_ceil(capacity < 1 ? std::size_t{1} : capacity) - 1) {}

bool ToneQueue::Push(const ToneChange& change) {
  const std::size_t tail = tail_.load(std::memory_order_relaxed);
  // With capacity 4, mask_ is 3: tail 6 and head 2 differ by 4, so the queue is full. The unsigned
  // difference stays right when the counters wrap.
  if (tail - head_.load(std::memory_order_acquire) > mask_) return false;
  slots_[tail & mask_] = change;
  // Stored after the slot is filled, so a consumer that sees the new tail also sees the change.
  tail_.store(tail + 1, std::memory_order_release);
  return true;
}

const ToneChange* ToneQueue::Front() const {
  const std::size_t head = head_.load(std::memory_order_relaxed);
  if (head == tail_.load(std::memory_order_acquire)) return nullptr;
  return &slots_[head & mask_];
}

void ToneQueue::PopFront() {
  const std::size_t head = head_.load(std::memory_order_relaxed);
  if (head == tail_.load(std::memory_order_acquire)) return;
  head_.store(head + 1, std::memory_order_release);
}

}  // namespace quorble
