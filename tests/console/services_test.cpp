/*
 * Tests console services that need no host or screen: random numbers, bounded text and code page
 * 437 conversion. The expected values are exact, so a change to the generator's arithmetic, a
 * text's capacity or a glyph's mapping shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/console/counted_text.h"
#include "engine/console/cp437.h"
#include "engine/console/random_generator.h"

namespace quorble {
namespace {

TEST(RandomGeneratorTest, FollowsTheOriginalSequence) {
  RandomGenerator r;
  r.SetSeed(1);
  EXPECT_EQ(r.Next(100), 56);
  // One step gives 1 * 134775813 + 1 = 134775814. Its high 16 bits are 2056, and 2056 mod 100 is
  // the 56 above.
  EXPECT_EQ(r.Seed(), 134775814u);
  EXPECT_EQ(r.Next(0), 0);
  r.SetSeed(0xFFFFFFFFu);  // wraps modulo 2^32
  r.Next(1);
  EXPECT_EQ(r.Seed(), 0xFFFFFFFFu * 134775813u + 1u);
}

TEST(RandomGeneratorTest, SeedsFromTheTimeOfDay) {
  RandomGenerator r;
  r.SeedFrom(TimeOfDay{13, 45, 30, 99});
  // 30 and 99 fill the high 16 bits (7779), 13 and 45 the low 16 (3373).
  EXPECT_EQ(r.Seed(), ((30u * 256 + 99) << 16) | (13u * 256 + 45));
}

TEST(CountedTextTest, StoresAndJoinsBounded) {
  const std::string ninety(90, 'x');
  CountedText<75> field = std::string_view(ninety);
  EXPECT_EQ(field.Length(), 75u);

  Text joined(std::string(200, 'a'));
  joined += std::string(100, 'b');
  EXPECT_EQ(joined.Length(), 255u);
  // Only 55 of the 100 b's fit after the 200 a's; the rest are dropped without an error.
  EXPECT_EQ(joined.View(), std::string(200, 'a') + std::string(55, 'b'));

  CountedText<5> star("ab*");
  EXPECT_EQ(star.Last(), '*');
  star.DeleteLast();
  EXPECT_EQ(star.View(), "ab");
  EXPECT_EQ(CountedText<5>().Last(), '\0');
}

TEST(CountedTextTest, NumbersAndUpperCase) {
  EXPECT_EQ(NumberText(0).View(), "0");
  EXPECT_EQ(NumberText(-130).View(), "-130");
  EXPECT_EQ(UpCase('q'), 'Q');
  EXPECT_EQ(UpCase('Q'), 'Q');
  EXPECT_EQ(UpCase(130), 130);
  // '{' comes right after 'z', so this guards the upper end of the range.
  EXPECT_EQ(UpCase('{'), '{');
}

TEST(Cp437Test, MapsBothWays) {
  EXPECT_EQ(Cp437ToUtf8(16), "►");
  EXPECT_EQ(Cp437ToUtf8(130), "é");
  EXPECT_EQ(Cp437ToUtf8(205), "═");
  EXPECT_EQ(Cp437ToUtf8('A'), "A");
  for (int code = 1; code < 256; ++code) {
    const std::string_view glyph = Cp437ToUtf8(static_cast<std::uint8_t>(code));
    // Decode the glyph back through the reverse table.
    char32_t cp = 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(glyph[i]); };
    if (glyph.size() == 1) cp = b(0);
    // For "é", bytes C3 A9, this gives (3 << 6) | 0x29 = 233, its code point.
    if (glyph.size() == 2) cp = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (glyph.size() == 3) cp = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if (code == 32) continue;
    EXPECT_EQ(Cp437FromCodePoint(cp), code) << code;
  }
  EXPECT_EQ(Cp437FromCodePoint(U'€'), -1);
}

}  // namespace
}  // namespace quorble
