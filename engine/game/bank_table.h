#pragma once

#include <array>
#include <string_view>

namespace quorble {

// One entry of a volume's content: the texts of one question. Texts may be
// longer than their field; the loader keeps the first characters.
struct BankEntry {
  std::string_view Line1;
  std::string_view Line2;  // empty for a one-line prompt
  std::array<std::string_view, 4> Answers;
  std::string_view Fact;  // empty for a question without a bonus fact
};

// Which question entry i (1-based) fills.
enum class StoreOrder {
  NumberOrder,     // entry i fills question i
  SlotCycleOrder,  // entries cycle through the four answer-slot quarters
};

struct BankTable {
  StoreOrder Order;
  std::array<BankEntry, 100> Entries;
};

// Question number (1..100) that entry i (1..100) fills.
constexpr int QuestionForEntry(StoreOrder order, int i) {
  if (order == StoreOrder::NumberOrder) return i;
  return 1 + (i - 1) / 4 + 25 * ((i - 1) % 4);
}

// Entry (1..100) that fills question q (1..100).
constexpr int EntryForQuestion(StoreOrder order, int q) {
  if (order == StoreOrder::NumberOrder) return q;
  return 4 * ((q - 1) % 25) + (q - 1) / 25 + 1;
}

}  // namespace quorble
