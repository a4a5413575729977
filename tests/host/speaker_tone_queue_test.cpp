// The lock-free hand-over of tone changes from the engine to the audio callback.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "engine/host/terminal/tone_queue.h"

namespace quorble {
namespace {

ToneChange At(std::int64_t at) { return {.At = at}; }

TEST(SpeakerToneQueueTest, KeepsOrderAndRefusesWhenFull) {
  ToneQueue queue(3);  // rounded up to 4
  ASSERT_EQ(queue.Capacity(), 4u);
  EXPECT_EQ(queue.Front(), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(queue.Push(At(i)));
  EXPECT_FALSE(queue.Push(At(99)));
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(queue.Front(), nullptr);
    EXPECT_EQ(queue.Front()->At, i);
    queue.PopFront();
    EXPECT_TRUE(queue.Push(At(4 + i)));  // room again, across the wrap
  }
  for (int i = 4; i < 8; ++i) {
    EXPECT_EQ(queue.Front()->At, i);
    queue.PopFront();
  }
  EXPECT_EQ(queue.Front(), nullptr);
  queue.PopFront();  // popping an empty queue changes nothing
  EXPECT_TRUE(queue.Push(At(8)));
  EXPECT_EQ(queue.Front()->At, 8);
}

TEST(SpeakerToneQueueTest, EveryChangeCrossesThreadsOnceAndInOrder) {
  constexpr std::int64_t kCount = 200000;
  ToneQueue queue(64);  // small, so both sides keep running into each other
  std::thread producer([&queue] {
    for (std::int64_t i = 0; i < kCount;) {
      if (queue.Push({.At = i, .Divisor = static_cast<std::int32_t>(i * 7)}))
        ++i;
      else
        std::this_thread::yield();
    }
  });
  std::int64_t expected = 0;
  bool in_order = true;
  while (expected < kCount) {
    if (const ToneChange* c = queue.Front()) {
      in_order =
          in_order && c->At == expected && c->Divisor == static_cast<std::int32_t>(expected * 7);
      queue.PopFront();
      ++expected;
    } else {
      std::this_thread::yield();
    }
  }
  producer.join();
  EXPECT_TRUE(in_order);
  EXPECT_EQ(queue.Front(), nullptr);
}

}  // namespace
}  // namespace quorble
