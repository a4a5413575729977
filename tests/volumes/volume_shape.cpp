/*
 * Holds a question bank against the expected shape of its volume and turns each breach into a
 * readable line. RawField finds a field through the table's store order, Stored cuts it to the
 * length limit, and ShapeViolations walks questions 1 to 100 with both. Rules on one field or
 * question are reported inside the loop, while tallies build up and are compared with the shape
 * after it. A breach never ends the walk, so one run lists them all.
 */
#include "tests/volumes/volume_shape.h"

#include <algorithm>
#include <map>
#include <set>

namespace quorble::testing {

namespace {

// Limit for prompt lines and facts. A text of 76 characters passes only when the shape lists it in
// CutTexts.
constexpr std::size_t kLineMax = 75;
// Limit for the four answers, so a listed cut answer must have 70 characters.
constexpr std::size_t kAnswerMax = 69;

bool IsAnswer(FieldKind k) {
  return k == FieldKind::Answer1 || k == FieldKind::Answer2 || k == FieldKind::Answer3 ||
         k == FieldKind::Answer4;
}

// Facts fall under the prompt line limit, since only the answers have the shorter one.
std::size_t MaxFor(FieldKind k) { return IsAnswer(k) ? kAnswerMax : kLineMax; }

std::string_view Stored(std::string_view raw, FieldKind k) {
  return raw.substr(0, std::min(raw.size(), MaxFor(k)));
}

bool Contains(const std::vector<int>& v, int x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

bool Contains(const std::vector<FieldRef>& v, FieldRef x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

class Report {
 public:
  explicit Report(int volume) : volume_(volume) {}
  void Add(const std::string& what) {
    lines_.push_back("volume " + std::to_string(volume_) + ": " + what);
  }
  // Adds a line only on a mismatch, so tallies that agree leave the report empty.
  void Count(const std::string& what, int found, int wanted) {
    if (found != wanted) {
      Add(what + ": found " + std::to_string(found) + ", wanted " + std::to_string(wanted));
    }
  }
  // Moves the list out, so this must be the last call on a report.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  int volume_;
  std::vector<std::string> lines_;
};

}  // namespace

std::string FieldName(FieldRef f) {
  // Indexed by the value of FieldKind, so the names must stay in the order of its enumerators.
  static const char* const kNames[] = {"line 1",   "line 2",   "answer 1", "answer 2",
                                       "answer 3", "answer 4", "fact"};
  return "q " + std::to_string(f.Question) + " " + kNames[static_cast<int>(f.Kind)];
}

std::string_view RawField(const BankTable& table, int q, FieldKind kind) {
  // EntryForQuestion counts entries from 1, hence the step down to an array index.
  const BankEntry& e = table.Entries[EntryForQuestion(table.Order, q) - 1];
  switch (kind) {
    case FieldKind::Line1:
      return e.Line1;
    case FieldKind::Line2:
      return e.Line2;
    case FieldKind::Answer1:
      return e.Answers[0];
    case FieldKind::Answer2:
      return e.Answers[1];
    case FieldKind::Answer3:
      return e.Answers[2];
    case FieldKind::Answer4:
      return e.Answers[3];
    case FieldKind::Fact:
      return e.Fact;
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

std::vector<std::string> ShapeViolations(const BankTable& table, const VolumeShape& shape) {
  Report r(shape.Volume);
  if (table.Order != shape.Order) r.Add("wrong StoreOrder");

  int twoLine = 0, underscore = 0, star = 0, tf = 0, yn = 0, other = 0;
  int factDot = 0, factBang = 0, trailingBlank = 0;
  // The key compares characters while the set compares addresses, so equal texts stored at two
  // places give one key with two addresses.
  std::map<std::string_view, std::set<const char*>> storage;

  for (int q = 1; q <= 100; ++q) {
    // The checks on whole questions see the text after the cut, so a mark lost in the cut does not
    // count.
    auto field = [&](FieldKind k) { return Stored(RawField(table, q, k), k); };
    const std::string_view l1 = field(FieldKind::Line1), l2 = field(FieldKind::Line2);
    const std::string_view a1 = field(FieldKind::Answer1), a2 = field(FieldKind::Answer2),
                           a3 = field(FieldKind::Answer3), a4 = field(FieldKind::Answer4);
    const std::string_view fact = field(FieldKind::Fact);
    const std::string qn = "q " + std::to_string(q);

    for (FieldKind k : kAllKinds) {
      const FieldRef ref{q, k};
      const std::string_view raw = RawField(table, q, k);
      // Empty fields are left out, because unused lines, slots and facts repeat freely.
      if (!raw.empty()) storage[raw].insert(raw.data());
      const bool cut = Contains(shape.CutTexts, ref);
      // A listed text must be too long by exactly one; if it is shortened to fit, its entry in
      // CutTexts has to go as well.
      if (cut && raw.size() != MaxFor(k) + 1) {
        r.Add(FieldName(ref) + " must be exactly " + std::to_string(MaxFor(k) + 1) +
              " characters (it is cut by one), has " + std::to_string(raw.size()));
      }
      if (!cut && raw.size() > MaxFor(k)) {
        r.Add(FieldName(ref) + " is " + std::to_string(raw.size()) + " characters, over " +
              std::to_string(MaxFor(k)));
      }
      const std::string_view s = Stored(raw, k);
      bool nonAscii = false;
      // Unsigned, because where char is signed the letter 130 would come out negative and fail the
      // comparison.
      for (unsigned char c : s) {
        if (c == 130) {
          nonAscii = true;
        } else if (c < 32 || c > 126) {
          r.Add(FieldName(ref) + " holds character code " + std::to_string(c));
        }
      }
      // Works both ways: an unlisted text with the letter and a listed text without it are both
      // reported.
      if (nonAscii != Contains(shape.NonAsciiTexts, ref)) {
        r.Add(FieldName(ref) + (nonAscii ? " holds" : " lacks") + " the letter 130 (\\x82)");
      }
      if (!s.empty() && s.front() == ' ') r.Add(FieldName(ref) + " begins with a blank");
      if (!s.empty() && s.back() == ' ') ++trailingBlank;
      if (k != FieldKind::Line1 && k != FieldKind::Line2 && s.find('_') != std::string_view::npos) {
        r.Add(FieldName(ref) + " holds \"_\" (only prompts may)");
      }
      if (IsAnswer(k) && !s.empty() && s.back() == '*' &&
          !Contains(shape.AnswersEndingInStar, ref)) {
        r.Add(FieldName(ref) + " ends in \"*\"");
      }
    }

    if (l1.empty()) r.Add(qn + " line 1 is empty");
    if (!l2.empty()) ++twoLine;
    const bool us1 = l1.find('_') != std::string_view::npos;
    const bool us2 = l2.find('_') != std::string_view::npos;
    if (us1 && us2) r.Add(qn + " has \"_\" in both lines");
    if (us1 || us2) ++underscore;

    const std::string_view last = l2.empty() ? l1 : l2;
    const std::string_view other_line = l2.empty() ? std::string_view{} : l1;
    if (!other_line.empty() && other_line.back() == '*')
      r.Add(qn + " line 1 of a two-line prompt ends in \"*\"");
    for (std::string_view line : {l1, l2}) {
      const std::size_t pos = line.find('*');
      // Looks at the first "*", which must be the final character: in "ab*" it is at 2 and the
      // size is 3, so it passes, while "a**" fails.
      if (pos != std::string_view::npos && pos + 1 != line.size()) {
        r.Add(qn + " has \"*\" inside a prompt line");
      }
    }
    const bool starred = !last.empty() && last.back() == '*';
    if (starred) {
      ++star;
    } else if (!last.empty() && (last.back() == '?' || last.back() == '!')) {
      r.Add(qn + " prompt ends in \"" + std::string(1, last.back()) +
            "\" without \"*\" (the engine adds its own mark)");
    }

    const bool twoAnswer = Contains(shape.TwoAnswerQuestions, q);
    if (a1.empty() || a2.empty()) r.Add(qn + " has answer 1 or 2 empty");
    if (twoAnswer) {
      if (!a3.empty() || !a4.empty()) r.Add(qn + " is a two-answer question but fills slot 3 or 4");
      if (a1 == "True" && a2 == "False") {
        ++tf;
      } else if (a1 == "Yes" && a2 == "No") {
        ++yn;
      } else {
        // Volume 1's q 50, "Memory" against "Inhibitions", is counted here.
        ++other;
      }
    } else if (a3.empty() || a4.empty()) {
      r.Add(qn + " must have four answers");
    }
    if (!twoAnswer && (a1 == "True" || a1 == "Yes"))
      r.Add(qn + " looks like a two-answer question");

    const bool noFact = Contains(shape.WithoutFact, q);
    // Reports a fact where none belongs as well as an empty one that should be filled.
    if (noFact != fact.empty()) r.Add(qn + (noFact ? " must have no fact" : " has no fact"));
    if (fact.find('*') != std::string_view::npos) r.Add(qn + " fact holds \"*\"");
    // Tests the cut text: volume 1's q 30 loses its full stop at character 76, so q 1, ending in
    // "U.S.S.", is that volume's single hit.
    if (!fact.empty() && fact.back() == '.') ++factDot;
    if (!fact.empty() && fact.back() == '!') ++factBang;
  }

  r.Count("two-line prompts", twoLine, shape.TwoLinePrompts);
  r.Count("prompts with \"_\"", underscore, shape.UnderscorePrompts);
  r.Count("prompts whose last line ends in \"*\"", star, shape.StarPrompts);
  r.Count("True/False pairs", tf, shape.TrueFalsePairs);
  r.Count("Yes/No pairs", yn, shape.YesNoPairs);
  r.Count("other two-answer pairs", other, shape.OtherPairs);
  r.Count("facts ending in \".\"", factDot, shape.FactsEndingInFullStop);
  r.Count("facts ending in \"!\"", factBang, shape.FactsEndingInExclamation);
  r.Count("texts ending in a blank", trailingBlank, shape.TextsEndingInBlank);
  // Needs the whole walk done first, since copies of a text may lie in different questions.
  for (const auto& [text, copies] : storage) {
    if (copies.size() > 1)
      r.Add("\"" + std::string(text) + "\" is held " + std::to_string(copies.size()) +
            " times; share one copy");
  }
  return r.Take();
}

}  // namespace quorble::testing
