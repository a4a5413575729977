/*
 * Builds, once on first use, a bank of 100 numbered questions whose answers and fact carry the
 * question's number.
 */
#include <string>

#include "tests/screens/screen_rig.h"

namespace quorble::testing {

const BankTable& ScreensFixtureBank() {
  struct Fixture {
    Fixture() {
      table.Order = StoreOrder::NumberOrder;
      for (std::size_t i = 0; i < 100; ++i) {
        const std::string n = std::to_string(i + 1);
        texts[i] = {"Fixture question " + n, "Right " + n,       "Wrong " + n + "a",
                    "Wrong " + n + "b",      "Wrong " + n + "c", "Fact " + n};
        BankEntry& e = table.Entries[i];
        e.Line1 = texts[i][0];
        e.Fact = texts[i][5];
        // The right answer stands in the slot the numbering gives it.
        const std::size_t right = i / 25;
        // Text 0 is the question and 1 the right answer, so the wrong ones start at 2. Question 30
        // has right = 29 / 25 = 1 and gets 30a, Right 30, 30b, 30c.
        for (std::size_t s = 0, wrong = 2; s < 4; ++s) {
          e.Answers[s] = s == right ? texts[i][1] : texts[i][wrong++];
        }
      }
    }
    std::array<std::array<std::string, 6>, 100> texts;
    BankTable table{};
  };
  static const Fixture fixture;
  return fixture.table;
}

}  // namespace quorble::testing
