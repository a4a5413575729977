#include "engine/game/quiz.h"

namespace quorble {

// Copies the volume's table into the bank; every store keeps only as many
// characters as its field holds.
void Quiz::LoadQuestionBank() {
  for (int q = 1; q <= 100; ++q) bank_.BonusFacts[q].Clear();
  for (int q = 1; q <= 100; ++q) {
    for (int line = 1; line <= 2; ++line) bank_.PromptLines[q][line].Clear();
  }
  for (int i = 1; i <= 100; ++i) {
    const BankEntry& entry = table_.Entries[static_cast<std::size_t>(i - 1)];
    const int q = QuestionForEntry(table_.Order, i);
    bank_.PromptLines[q][1] = entry.Line1;
    if (!entry.Line2.empty()) bank_.PromptLines[q][2] = entry.Line2;
    for (int slot = 1; slot <= 4; ++slot) {
      bank_.Answers[q][slot] = entry.Answers[static_cast<std::size_t>(slot - 1)];
    }
    bank_.BonusFacts[q] = entry.Fact;
  }
}

}  // namespace quorble
