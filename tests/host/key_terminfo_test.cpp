/*
 * The tests check that key tables made from terminfo strings turn those strings into the right PC
 * keys. One set reads the entries installed on the machine and is skipped for a terminal that has
 * none. The others use a missing entry, or a small map in place of one, to show what serves
 * without terminfo and which side wins when a string clashes with a built-in form. Every decoding
 * check goes through DecodesTo, which accepts exactly one key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/console/key_event.h"
#include "engine/host/terminal/key_decoder.h"
#include "engine/host/terminal/key_table.h"
#include "engine/host/terminal/terminal_keys.h"
#include "engine/host/terminal/terminfo.h"

namespace quorble {
namespace {

// Pairs a terminfo capability with the extended code its string must give, such as kf1 with 59 for
// F1.
struct CapKey {
  const char* Cap;
  std::uint8_t Scan;
};

struct TerminalCase {
  const char* Term;
  std::vector<CapKey> Keys;
};

// Stands in the same unnamed namespace as its type, where GoogleTest's lookup finds it; without it
// a failure would show the struct as raw bytes.
void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.Term; }

// The one key that the bytes give, read in one go and then left quiet; or
// a note of what came instead.
::testing::AssertionResult DecodesTo(const KeyTable& table, const std::string& bytes,
                                     KeyEvent want) {
  KeyDecoder d(table, true);
  std::vector<KeyEvent> out;
  d.Feed(bytes, 0, out);
  d.Expire(KeyDecoder::kEscapeWaitMicros, out);
  // An extra key fails as much as a wrong one. The note lists all that came, so a bare "got" means
  // that no key came.
  if (out.size() == 1 && out[0] == want) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "got";
  for (const KeyEvent& k : out) failure << ' ' << (k.Extended ? "27+" : "") << int{k.Code};
  return failure;
}

class KeyTerminfoTest : public ::testing::TestWithParam<TerminalCase> {};

// The installed entry's own strings read as the keys they name.
TEST_P(KeyTerminfoTest, ReadsTheEntrysKeyStrings) {
  const TerminalCase& c = GetParam();
  const Terminfo ti(c.Term);
  // Must come before the table is built: without an entry the built-in forms would be tested in
  // its place.
  if (!ti.Loaded()) GTEST_SKIP() << "no terminfo entry for " << c.Term;
  const KeyTable table = KeyTableForTerminal(ti, c.Term);
  for (const CapKey& k : c.Keys) {
    SCOPED_TRACE(k.Cap);
    const std::string bytes = ti.String(k.Cap);
    // An empty string would decode to nothing and fail with no hint why. This stops at the
    // capability named by the trace.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(DecodesTo(table, bytes, KeyEvent::Scan(k.Scan)));
  }
}

// Numbers above kf12 are function keys with a modifier. For xterm they go in twelves: kf22 is 12 +
// 10, Shift+F10, code 93; kf34 is 24 + 10, Ctrl+F10, code 103; kf58 is 48 + 10, Alt+F10, code 113.
// The other terminals count differently, so kf13 is 84 for linux and 86 for rxvt-unicode.
INSTANTIATE_TEST_SUITE_P(
    Terminals, KeyTerminfoTest,
    ::testing::Values(TerminalCase{"xterm-256color",
                                   {{"kf1", 59},   {"kf5", 63},   {"kf10", 68},  {"kf11", 133},
                                    {"kf12", 134}, {"khome", 71}, {"kend", 79},  {"kcuu1", 72},
                                    {"kcub1", 75}, {"kcuf1", 77}, {"kcud1", 80}, {"kpp", 73},
                                    {"knp", 81},   {"kich1", 82}, {"kdch1", 83}, {"kcbt", 15},
                                    {"kf13", 84},  {"kf22", 93},  {"kf24", 136}, {"kf34", 103},
                                    {"kf58", 113}, {"kf60", 140}, {"kri", 72}}},
                      TerminalCase{"screen",
                                   {{"kf1", 59},
                                    {"kf10", 68},
                                    {"kf12", 134},
                                    {"khome", 71},
                                    {"kend", 79},
                                    {"kcuu1", 72},
                                    {"knp", 81}}},
                      TerminalCase{"linux",
                                   {{"kf1", 59},
                                    {"kf5", 63},
                                    {"kf10", 68},
                                    {"khome", 71},
                                    {"kend", 79},
                                    {"kcuu1", 72},
                                    {"knp", 81},
                                    {"kf13", 84},
                                    {"kf20", 91},
                                    {"kcbt", 15}}},  // Esc Tab here, not Alt+Tab
                      TerminalCase{"rxvt-unicode",
                                   {{"kf1", 59},
                                    {"kf4", 62},
                                    {"kf10", 68},
                                    {"khome", 71},
                                    {"kend", 79},
                                    {"kcuu1", 72},
                                    {"knp", 81},
                                    {"kf13", 86},  // its Shift+F3
                                    {"kf20", 93}}}),
    [](const ::testing::TestParamInfo<TerminalCase>& info) {
      // Test names may hold only letters, digits and underscores, so rxvt-unicode becomes
      // rxvt_unicode.
      std::string name = info.param.Term;
      for (char& ch : name) {
        if (ch == '-') ch = '_';
      }
      return name;
    });

TEST(KeyTableTest, WithoutAnEntryTheBuiltInFormsServe) {
  const Terminfo missing("no-such-terminal-type");
  ASSERT_FALSE(missing.Loaded());
  const KeyTable table = KeyTableForTerminal(missing, "no-such-terminal-type");
  EXPECT_TRUE(DecodesTo(table, "\x1bOP", KeyEvent::Scan(59)));
  EXPECT_TRUE(DecodesTo(table, "\x1b[21;3~", KeyEvent::Scan(113)));
  // A null name, which is what getenv gives when TERM is not set, must still lead to a usable
  // table.
  const KeyTable unnamed = KeyTableForTerminal(missing, nullptr);
  EXPECT_TRUE(DecodesTo(unnamed, "\x1b[6~", KeyEvent::Scan(81)));
}

TEST(KeyTableTest, TerminfoStringsGoBeforeTheBuiltInForms) {
  const std::map<std::string, std::string> entry = {
      {"kf5", "\x1b[A"},  // a terminal of its own making
      {"kf1", "a"},       // a plain byte keeps its own meaning
      {"kf2", "\x1b"},    // and so does a lone Esc
      {"kf6", "\x1b[2"},  // the start of Ins: told apart by the quiet after it
  };
  // The lookup gives an empty string for a capability the entry lacks, and the built-in forms
  // still have to serve for those keys.
  const KeyTable table = BuildKeyTable(TerminalFamily::Xterm, [&entry](const char* cap) {
    const auto it = entry.find(cap);
    return it == entry.end() ? std::string() : it->second;
  });
  // The entry takes "\x1b[A" from Up and gives it to F5. Up can still be read below from its other
  // form, "\x1bOA".
  EXPECT_TRUE(DecodesTo(table, "\x1b[A", KeyEvent::Scan(63)));
  EXPECT_TRUE(DecodesTo(table, "a", KeyEvent::Char('a')));
  EXPECT_TRUE(DecodesTo(table, "\x1b", KeyEvent::Char(27)));
  EXPECT_TRUE(DecodesTo(table, "\x1bOA", KeyEvent::Scan(72)));
  // F6 comes out only when DecodesTo lets the wait run out, because a '~' could still follow and
  // make it Ins.
  EXPECT_TRUE(DecodesTo(table, "\x1b[2", KeyEvent::Scan(64)));
  EXPECT_TRUE(DecodesTo(table, "\x1b[2~", KeyEvent::Scan(82)));
}

TEST(KeyTableTest, NamesTheFamilyFromTerm) {
  EXPECT_EQ(FamilyOf("rxvt-unicode-256color"), TerminalFamily::Rxvt);
  EXPECT_EQ(FamilyOf("linux"), TerminalFamily::Linux);
  EXPECT_EQ(FamilyOf("tmux-256color"), TerminalFamily::Screen);
  // The start of the name decides, although "xterm" appears later in it. A name that fits no other
  // family, even an empty one, counts as xterm.
  EXPECT_EQ(FamilyOf("screen.xterm-256color"), TerminalFamily::Screen);
  EXPECT_EQ(FamilyOf("xterm-256color"), TerminalFamily::Xterm);
  EXPECT_EQ(FamilyOf(""), TerminalFamily::Xterm);
}

}  // namespace
}  // namespace quorble
