#pragma once

#include <array>

#include "engine/console/counted_text.h"

namespace quorble {

using PromptText = CountedText<75>;
using AnswerText = CountedText<69>;
using FactText = CountedText<75>;

// One question of a bank: its fields where the bank's three tables keep them.
struct Question {
  std::array<PromptText, 3>& PromptLine;  // [line 1..2]; line 2 empty for one line
  std::array<AnswerText, 5>& Answer;      // [slot 1..4]; 3 and 4 empty for two answers
  FactText& BonusFact;                    // may be empty
};

// The 100 questions of one volume, numbered 1..100 (index 0 unused), held as
// three tables: prompt lines, answers and bonus facts.
struct QuestionBank {
  std::array<std::array<PromptText, 3>, 101> PromptLines;  // [q][line 1..2]
  std::array<std::array<AnswerText, 5>, 101> Answers;      // [q][slot 1..4]
  std::array<FactText, 101> BonusFacts;                    // [q]

  Question operator[](int q) { return {PromptLines[q], Answers[q], BonusFacts[q]}; }
};

// The slot that holds the right answer of question q.
constexpr int CorrectAnswerFor(int q) {
  if (q >= 1 && q <= 25) return 1;
  if (q >= 26 && q <= 50) return 2;
  if (q >= 51 && q <= 75) return 3;
  return 4;
}

}  // namespace quorble
