/*
 * Tests the content of the ten volumes rather than the engine. One test runs per volume and
 * compares its bank with the row at the same position in VolumeShapes, another looks for prompts
 * repeated between or within volumes, and the last pins the text counts of volume 8.
 */
#include "tests/volumes/volume_shape.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "volumes/all_volumes.h"

namespace quorble::testing {
namespace {

class VolumeShapeTest : public ::testing::TestWithParam<int> {};

TEST_P(VolumeShapeTest, BankMatchesItsRow) {
  const int volume = GetParam();
  // Volume numbers start at 1 and both lists at 0, so the lists must keep the same order.
  const BankTable& table = *AllVolumes()[volume - 1].Bank;
  for (const std::string& line : ShapeViolations(table, VolumeShapes()[volume - 1])) {
    ADD_FAILURE() << line;
  }
}

// The end of the range is excluded, which gives volumes 1 to 10.
INSTANTIATE_TEST_SUITE_P(AllTen, VolumeShapeTest, ::testing::Range(1, 11),
                         [](const auto& info) { return "Volume" + std::to_string(info.param); });

TEST(VolumeShapeTest, NoPromptRepeatsAcrossVolumes) {
  std::map<std::string, std::string> seen;
  for (const VolumeContent& v : AllVolumes()) {
    for (int q = 1; q <= 100; ++q) {
      std::string prompt(RawField(*v.Bank, q, FieldKind::Line1));
      if (prompt.empty()) continue;
      // The joining blank lets prompts match however their lines are split: "a b" with "c" and "a"
      // with "b c" both become "a b c".
      prompt += ' ';
      prompt += RawField(*v.Bank, q, FieldKind::Line2);
      const std::string where =
          "volume " + std::to_string(v.Profile->VolumeNumber) + " q " + std::to_string(q);
      // A repeat leaves the stored place alone, so the message names the first place the prompt
      // was seen.
      auto [it, fresh] = seen.emplace(prompt, where);
      EXPECT_TRUE(fresh) << "\"" << prompt << "\" in " << where << " and " << it->second;
    }
  }
}

// Volume 8 holds each recurring text once: its 651 filled fields carry 504
// distinct texts.
TEST(VolumeShapeTest, Volume8SharesItsTexts) {
  const BankTable& table = *AllVolumes()[7].Bank;
  std::set<std::string_view> distinct;
  int filled = 0;
  for (int q = 1; q <= 100; ++q) {
    for (FieldKind kind : kAllKinds) {
      const std::string_view text = RawField(table, q, kind);
      if (text.empty()) continue;
      ++filled;
      distinct.insert(text);
    }
  }
  // Agrees with the volume's shape row: 700 fields, less 20 empty second lines, 24 unused answer
  // slots and 5 absent facts.
  EXPECT_EQ(filled, 651);
  EXPECT_EQ(distinct.size(), 504u);
}

}  // namespace
}  // namespace quorble::testing
