#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/game/bank_table.h"

namespace quorble::testing {

// A field of a question, named as the volume rows name them.
enum class FieldKind { Line1, Line2, Answer1, Answer2, Answer3, Answer4, Fact };

// Every field kind, in the order a question holds them.
inline constexpr FieldKind kAllKinds[] = {
    FieldKind::Line1,   FieldKind::Line2,   FieldKind::Answer1, FieldKind::Answer2,
    FieldKind::Answer3, FieldKind::Answer4, FieldKind::Fact};

struct FieldRef {
  int Question;
  FieldKind Kind;
  bool operator==(const FieldRef&) const = default;
};

// The shape one volume's bank must have.
struct VolumeShape {
  int Volume;
  StoreOrder Order;
  int TwoLinePrompts;
  std::vector<int> TwoAnswerQuestions;
  int TrueFalsePairs;
  int YesNoPairs;
  int OtherPairs;
  std::vector<int> WithoutFact;
  int UnderscorePrompts;
  int StarPrompts;
  std::vector<FieldRef> CutTexts;
  std::vector<FieldRef> NonAsciiTexts;  // texts holding the letter 130
  int FactsEndingInFullStop;
  int FactsEndingInExclamation;
  int TextsEndingInBlank;
  std::vector<FieldRef> AnswersEndingInStar;
};

const std::vector<VolumeShape>& VolumeShapes();

// Every way the table breaks its shape, one readable line each; empty when it fits.
std::vector<std::string> ShapeViolations(const BankTable& table, const VolumeShape& shape);

// The raw text of a field of question q (before any cut).
std::string_view RawField(const BankTable& table, int q, FieldKind kind);

std::string FieldName(FieldRef f);

}  // namespace quorble::testing
