/*
 * Builds a numbered test bank and lets a test replace the texts behind a given question, with the
 * table's order deciding which entry that is.
 */
#include "tests/game/support/fixture_bank.h"

namespace quorble::testing {

FixtureBank::FixtureBank(StoreOrder order) {
  table_.Order = order;
  for (int i = 1; i <= 100; ++i) {
    BankEntry& e = table_.Entries[static_cast<std::size_t>(i - 1)];
    const std::string n = std::to_string(i);
    e.Line1 = Keep("Test prompt " + n);
    for (int s = 1; s <= 4; ++s) {
      e.Answers[static_cast<std::size_t>(s - 1)] = Keep("Answer " + n + "-" + std::to_string(s));
    }
    e.Fact = Keep("Fact " + n);
  }
}

std::string_view FixtureBank::Keep(std::string_view text) {
  // The table holds only views. A deque does not move its elements when it grows at the end, so
  // earlier views stay valid.
  texts_.emplace_back(text);
  return texts_.back();
}

BankEntry& FixtureBank::EntryFor(int q) {
  // Entry numbers start at 1 and the array at 0: in SlotCycleOrder question 26 is entry 2, at
  // index 1.
  return table_.Entries[static_cast<std::size_t>(EntryForQuestion(table_.Order, q) - 1)];
}

void FixtureBank::SetQuestion(int q, std::string_view line1, std::string_view line2,
                              std::array<std::string_view, 4> answers, std::string_view fact) {
  BankEntry& e = EntryFor(q);
  e.Line1 = Keep(line1);
  e.Line2 = Keep(line2);
  for (std::size_t s = 0; s < 4; ++s) e.Answers[s] = Keep(answers[s]);
  e.Fact = Keep(fact);
}

void FixtureBank::SetFact(int q, std::string_view fact) { EntryFor(q).Fact = Keep(fact); }

}  // namespace quorble::testing
