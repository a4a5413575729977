#include "engine/game/quiz.h"

namespace quorble {

// Copies the volume's table into the bank; every store keeps only as many
// characters as its field holds.
void Quiz::LoadQuestionBank() {
  for (int q = 1; q <= 100; ++q) bank_[q].BonusFact.Clear();
  for (int q = 1; q <= 100; ++q) {
    for (int line = 1; line <= 2; ++line) bank_[q].PromptLine[line].Clear();
  }
  for (int i = 1; i <= 100; ++i) {
    const BankEntry& entry = table_.Entries[static_cast<std::size_t>(i - 1)];
    Question question = bank_[QuestionForEntry(table_.Order, i)];
    question.PromptLine[1] = entry.Line1;
    if (!entry.Line2.empty()) question.PromptLine[2] = entry.Line2;
    for (int slot = 1; slot <= 4; ++slot) {
      question.Answer[slot] = entry.Answers[static_cast<std::size_t>(slot - 1)];
    }
    question.BonusFact = entry.Fact;
  }
}

}  // namespace quorble
