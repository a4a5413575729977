#pragma once

#include <array>

#include "engine/console/counted_text.h"

namespace quorble {

using PromptText = CountedText<75>;
using AnswerText = CountedText<69>;
using FactText = CountedText<75>;

// The 100 questions of one volume, numbered 1..100 (index 0 unused), held as
// three tables: prompt lines, answers and bonus facts.
struct QuestionBank {
  std::array<std::array<PromptText, 3>, 101> PromptLines;  // [q][line 1..2]
  std::array<std::array<AnswerText, 5>, 101> Answers;      // [q][slot 1..4]
  std::array<FactText, 101> BonusFacts;                    // [q]
};

// The slot that holds the right answer of question q.
constexpr int CorrectAnswerFor(int q) {
  if (q >= 1 && q <= 25) return 1;
  if (q >= 26 && q <= 50) return 2;
  if (q >= 51 && q <= 75) return 3;
  return 4;
}

}  // namespace quorble
