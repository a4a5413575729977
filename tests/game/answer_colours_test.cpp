/*
 * Answers question 30 with one key and checks the text and colours at one place on the screen.
 * Each entry of kCells becomes a test of its own, which builds a fresh quiz rig for the colour
 * screen and another for the monochrome one.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/support/quiz_rig.h"
#include "tests/support/screen_expect.h"

namespace quorble::testing {
namespace {

// What one answer on question 30 (right answer "2", fact "Fact 30") leaves on
// the screen while the next key is awaited, in both screen kinds.
struct ColourCase {
  const char* Name;
  const char* Key;
  int X, Y;
  std::string Text;
  std::uint8_t Colour, Mono;
  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
  // raw bytes.
  friend void PrintTo(const ColourCase& k, std::ostream* os) { *os << k.Name; }
};

// Entries with the same key look at different places on the same resulting screen.
const ColourCase kCells[] = {
    {"KeyEcho", "2", 30, 10, "2", Attr(15, 0), Attr(15, 0)},
    {"ChosenAnswer", "2", 6, 14, "Answer 30-2", Attr(14, 0), Attr(9, 0)},
    {"OtherAnswer", "2", 6, 12, "Answer 30-1", Attr(11, 0), Attr(7, 0)},
    {"BonusFact", "2", 37, 8, " Fact 30.", Attr(15, 4), Attr(0, 7)},
    {"Counters", "2", 55, 2, "  1", Attr(15, 1), Attr(0, 7)},
    {"QuitEcho", "q", 30, 10, "Q", Attr(15, 0), Attr(15, 0)},
    {"QuitQuestion", "q", 23, 21, "Are you sure you want to quit (Y/N)? ", Attr(15, 0),
     Attr(15, 0)},
};

class AnswerColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(AnswerColours, InColourAndMonochrome) {
  const ColourCase& k = GetParam();
  for (bool colour : {true, false}) {
    QuizRig rig({.Edition = Edition::OrderedEdition, .ColorScreen = colour});
    rig.StartLoop();
    rig.Show(30);
    rig.host.Press(k.Key);
    // A different outcome ends the test here, before the screen is compared.
    ASSERT_EQ(rig.Answer().How, Outcome::Stopped);
    EXPECT_TRUE(TextAt(rig.S(), k.X, k.Y, k.Text, colour ? k.Colour : k.Mono))
        << (colour ? "colour" : "monochrome");
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cells, AnswerColours, ::testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quorble::testing
