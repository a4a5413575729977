#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "engine/game/bank_table.h"

namespace quorble::testing {

// A bank for the engine's tests, not a volume's content. By default entry i
// holds the prompt "Test prompt i", four answers "Answer i-1" .. "Answer i-4"
// and the fact "Fact i"; the question an entry fills follows the order.
class FixtureBank {
 public:
  explicit FixtureBank(StoreOrder order = StoreOrder::NumberOrder);

  // Replaces the texts of the entry that fills question q.
  void SetQuestion(int q, std::string_view line1, std::string_view line2,
                   std::array<std::string_view, 4> answers, std::string_view fact);
  void SetFact(int q, std::string_view fact);
  BankEntry& EntryFor(int q);

  const BankTable& Table() const { return table_; }

 private:
  std::string_view Keep(std::string_view text);

  std::deque<std::string> texts_;  // stable storage for the views
  BankTable table_{};
};

}  // namespace quorble::testing
