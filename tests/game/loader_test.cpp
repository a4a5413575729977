/*
 * Checks what the loader makes of a bank table and what state a new game starts in. A QuizRig
 * builds the quiz over a FixtureBank whose texts carry their entry number, so a text found under a
 * question tells which entry filled it. LoadQuestionBank copies table entries into the Bank
 * fields, which are indexed from 1; NewGame resets the counters and loads the bank as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/support/quiz_rig.h"

namespace quorble::testing {
namespace {

TEST(StoreOrders, MapEntriesToQuestions) {
  struct Case {
    StoreOrder Order;
    int Entry, Question;
  };
  // In SlotCycleOrder entry e fills question ((e - 1) % 4) * 25 + (e - 1) / 4 + 1. Entry 5 gives 0
  // * 25 + 1 + 1 = 2, and entry 97 gives 0 + 24 + 1 = 25. Consecutive entries thus go round the
  // four quarters of the bank, which are also the quarters CorrectAnswerFor tells apart.
  for (const Case& k : {Case{StoreOrder::SlotCycleOrder, 1, 1},
                        {StoreOrder::SlotCycleOrder, 2, 26},
                        {StoreOrder::SlotCycleOrder, 3, 51},
                        {StoreOrder::SlotCycleOrder, 4, 76},
                        {StoreOrder::SlotCycleOrder, 5, 2},
                        {StoreOrder::SlotCycleOrder, 97, 25},
                        {StoreOrder::SlotCycleOrder, 100, 100},
                        {StoreOrder::NumberOrder, 1, 1},
                        {StoreOrder::NumberOrder, 37, 37},
                        {StoreOrder::NumberOrder, 100, 100}}) {
    QuizRig rig({.Order = k.Order});
    rig.quiz.LoadQuestionBank();
    EXPECT_EQ(std::string(rig.quiz.Bank().PromptLines[k.Question][1].View()),
              "Test prompt " + std::to_string(k.Entry))
        << "entry " << k.Entry;
    EXPECT_EQ(std::string(rig.quiz.Bank().Answers[k.Question][3].View()),
              "Answer " + std::to_string(k.Entry) + "-3");
  }
}

TEST(LoadQuestionBank, CutsEachTextToItsField) {
  QuizRig rig;
  // Prompt lines and facts hold 75 characters, answers 69. The longer strings end in an X just
  // past the limit, so a field that is one too wide shows it at once.
  const std::string p75(75, 'p'), p76 = std::string(75, 'q') + "X";
  const std::string a69(69, 'a'), a70 = std::string(69, 'b') + "X";
  rig.bank.SetQuestion(3, p75, p76, {a69, a70, a69, a70}, p76);
  rig.bank.SetQuestion(4, p76, "", {"True", "False", "", ""}, "");
  rig.quiz.LoadQuestionBank();
  const QuestionBank& b = rig.quiz.Bank();
  EXPECT_EQ(b.PromptLines[3][1].View(), p75);
  EXPECT_EQ(b.PromptLines[3][2].View(), p76.substr(0, 75));
  EXPECT_EQ(b.Answers[3][1].View(), a69);
  EXPECT_EQ(b.Answers[3][2].View(), a70.substr(0, 69));
  EXPECT_EQ(b.BonusFacts[3].View(), p76.substr(0, 75));
  EXPECT_EQ(b.PromptLines[4][1].View(), p76.substr(0, 75));
  EXPECT_TRUE(b.PromptLines[4][2].Empty());
  EXPECT_TRUE(b.Answers[4][3].Empty());
  EXPECT_TRUE(b.Answers[4][4].Empty());
  EXPECT_TRUE(b.BonusFacts[4].Empty());
}

TEST(LoadQuestionBank, OverAFilledBankGivesTheSameBank) {
  QuizRig clean({.Order = StoreOrder::SlotCycleOrder});
  QuizRig dirty({.Order = StoreOrder::SlotCycleOrder});
  for (QuizRig* rig : {&clean, &dirty}) {
    rig->bank.SetQuestion(26, "One line", "", {"True", "False", "", ""}, "");
  }
  clean.quiz.LoadQuestionBank();
  for (int q = 1; q <= 100; ++q) {
    for (int line = 1; line <= 2; ++line) dirty.quiz.Bank().PromptLines[q][line] = "stale*";
    for (int slot = 1; slot <= 4; ++slot) dirty.quiz.Bank().Answers[q][slot] = "stale";
    dirty.quiz.Bank().BonusFacts[q] = "stale";
  }
  // Showing a prompt can shorten its stored line, as a closing star is taken off, so one line is
  // also altered in place before the reload.
  dirty.quiz.Bank().PromptLines[7][1].DeleteLast();
  dirty.quiz.LoadQuestionBank();
  for (int q = 1; q <= 100; ++q) {
    for (int line = 1; line <= 2; ++line) {
      EXPECT_EQ(dirty.quiz.Bank().PromptLines[q][line].View(),
                clean.quiz.Bank().PromptLines[q][line].View());
    }
    for (int slot = 1; slot <= 4; ++slot) {
      EXPECT_EQ(dirty.quiz.Bank().Answers[q][slot].View(),
                clean.quiz.Bank().Answers[q][slot].View());
    }
    EXPECT_EQ(dirty.quiz.Bank().BonusFacts[q].View(), clean.quiz.Bank().BonusFacts[q].View());
  }
  EXPECT_TRUE(dirty.quiz.Bank().PromptLines[26][2].Empty());
  EXPECT_TRUE(dirty.quiz.Bank().Answers[26][4].Empty());
  EXPECT_TRUE(dirty.quiz.Bank().BonusFacts[26].Empty());
}

TEST(CorrectAnswerFor, QuartersOfTheBank) {
  // The pairs are the first and last question of each quarter, where a division that is off by one
  // would show: 25 still gives 1, 26 gives 2.
  for (auto [q, slot] :
       {std::pair{1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}, {75, 3}, {76, 4}, {100, 4}}) {
    EXPECT_EQ(CorrectAnswerFor(q), slot) << q;
  }
}

TEST(NewGame, StartValuesByEdition) {
  for (Edition e : {Edition::SharewareEdition, Edition::OrderedEdition}) {
    QuizRig rig({.Edition = e});
    GameState& g = rig.G();
    // Nonzero values go in first, so that the zeros below prove a reset and not just a fresh
    // state.
    g.Points = 9;
    g.QuestionsAsked = 9;
    g.CorrectCount = 9;
    g.AskedSet.set(4);
    g.LastKey = 'm';
    rig.quiz.NewGame();
    EXPECT_EQ(g.Credits, e == Edition::SharewareEdition ? 20 : 10);
    EXPECT_EQ(g.Points, 0);
    EXPECT_EQ(g.QuestionsAsked, 0);
    EXPECT_EQ(g.CorrectCount, 0);
    EXPECT_TRUE(g.AskedSet.none());
    EXPECT_EQ(g.ColorHistory, (std::array<std::int16_t, 4>{15, 15, 15, 1}));
    EXPECT_EQ((std::array{g.AnswerRows[1], g.AnswerRows[2], g.AnswerRows[3], g.AnswerRows[4]}),
              (std::array<std::int16_t, 4>{12, 14, 16, 18}));
    EXPECT_EQ(g.LastKey, 'm') << "left as the start-up options set it";
    EXPECT_EQ(rig.quiz.Bank().PromptLines[100][1].View(), "Test prompt 100") << "bank loaded";
  }
}

}  // namespace
}  // namespace quorble::testing
