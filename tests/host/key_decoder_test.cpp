/*
 * The tests feed terminal bytes to a KeyDecoder and compare the PC keys that come out. Most cases
 * are rows in tables that pair bytes with keys; Decode runs a row as a single read followed by
 * quiet, and the split test runs the same rows again cut into pieces. Time is passed to Feed and
 * Expire as an argument, so no test sleeps or reads a clock. The timing tests use this to stand
 * one microsecond before a deadline or exactly on it.
 */
#include "engine/host/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/key_event.h"
#include "engine/host/terminal/key_table.h"

namespace quorble {

// GoogleTest finds this by argument-dependent lookup, which would not look into the unnamed
// namespace below, so it stays outside. Extended keys print with a prefix, so S(59) shows as 27+59
// in a failure.
inline void PrintTo(const KeyEvent& k, std::ostream* os) {
  *os << (k.Extended ? "27+" : "") << int{k.Code};
}

namespace {

// C is a plain character and S an extended key, and the same number means different things in
// each: C(72) is 'H', S(72) is the Up arrow.
constexpr KeyEvent C(std::uint8_t code) { return KeyEvent::Char(code); }
constexpr KeyEvent S(std::uint8_t scan) { return KeyEvent::Scan(scan); }
using Keys = std::vector<KeyEvent>;

constexpr std::int64_t kStart = 1'000'000;
// Times are in microseconds. Input that could still grow into something longer is held until this
// much quiet has passed since its last byte.
constexpr std::int64_t kWait = KeyDecoder::kEscapeWaitMicros;

// Uses the built-in forms alone, with no terminfo entry, so the results do not hang on what is
// installed on the machine.
KeyTable BuiltinTable(TerminalFamily family) {
  KeyTable t;
  AddBuiltinKeys(t, family);
  return t;
}

// The keys of bytes that come in one read, followed by quiet.
Keys Decode(const KeyTable& table, std::string_view bytes, bool utf8 = true) {
  KeyDecoder d(table, utf8);
  Keys out;
  d.Feed(bytes, kStart, out);
  // The deadline itself already counts as late, so this call brings out a held Esc and clears away
  // a sequence left unfinished.
  d.Expire(kStart + kWait, out);
  return out;
}

// Bytes is a std::string and not a C string because one case is a single zero byte. An empty
// Expected means that the bytes are consumed and give no key.
struct Case {
  TerminalFamily Family;
  std::string Bytes;
  Keys Expected;
};

std::string Printable(std::string_view bytes) {
  std::string s;
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xC3 would be negative and print as -61; the cast makes
    // it 195.
    const auto b = static_cast<unsigned char>(c);
    s += b >= 0x20 && b < 0x7F ? std::string(1, c) : "\\x" + std::to_string(b);
  }
  return s;
}

constexpr auto kX = TerminalFamily::Xterm;
constexpr auto kR = TerminalFamily::Rxvt;
constexpr auto kL = TerminalFamily::Linux;
constexpr auto kS = TerminalFamily::Screen;

// What each family's terminals send for the keys, and the PC keys they are.
const std::vector<Case>& FamilyCases() {
  // In the xterm forms the number after the semicolon is 1 plus a sum of Shift 1, Alt 2, Ctrl 4
  // and Meta 8. "21;5" is F10 with 5 - 1 = 4, Ctrl, hence S(103); "21;7" has Ctrl and Alt and
  // gives the Alt key, S(113). rxvt changes the last byte instead: '$' for Shift, '^' for Ctrl,
  // '@' for both. The same bytes can differ by family: "\x1b[25~" is S(86) for rxvt and S(84) for
  // the Linux console.
  static const std::vector<Case> cases = {
      // xterm, VTE, konsole
      {kX, "\x1bOP", {S(59)}},
      {kX, "\x1bOQ", {S(60)}},
      {kX, "\x1bOR", {S(61)}},
      {kX, "\x1bOS", {S(62)}},
      {kX, "\x1b[15~", {S(63)}},
      {kX, "\x1b[17~", {S(64)}},
      {kX, "\x1b[18~", {S(65)}},
      {kX, "\x1b[19~", {S(66)}},
      {kX, "\x1b[20~", {S(67)}},
      {kX, "\x1b[21~", {S(68)}},
      {kX, "\x1b[23~", {S(133)}},
      {kX, "\x1b[24~", {S(134)}},
      {kX, "\x1b[1;2P", {S(84)}},
      {kX, "\x1bO2P", {S(84)}},
      {kX, "\x1b[21;2~", {S(93)}},
      {kX, "\x1b[1;5Q", {S(95)}},
      {kX, "\x1b[21;5~", {S(103)}},
      {kX, "\x1b[1;3P", {S(104)}},
      {kX, "\x1b[21;3~", {S(113)}},
      {kX, "\x1b[21;7~", {S(113)}},  // Ctrl+Alt: Alt wins
      {kX, "\x1b[21;9~", {S(113)}},  // Meta
      {kX, "\x1b[23;2~", {S(135)}},
      {kX, "\x1b[24;5~", {S(138)}},
      {kX, "\x1b[24;3~", {S(140)}},
      {kX, "\x1b[A", {S(72)}},
      {kX, "\x1bOA", {S(72)}},
      {kX, "\x1b[B", {S(80)}},
      {kX, "\x1bOB", {S(80)}},
      {kX, "\x1b[C", {S(77)}},
      {kX, "\x1b[D", {S(75)}},
      {kX, "\x1b[H", {S(71)}},
      {kX, "\x1bOH", {S(71)}},
      {kX, "\x1b[F", {S(79)}},
      {kX, "\x1bOF", {S(79)}},
      {kX, "\x1b[1~", {S(71)}},
      {kX, "\x1b[4~", {S(79)}},
      {kX, "\x1b[2~", {S(82)}},
      {kX, "\x1b[3~", {S(83)}},
      {kX, "\x1b[5~", {S(73)}},
      {kX, "\x1b[6~", {S(81)}},
      {kX, "\x1b[1;2A", {S(72)}},  // Shift+Up reads as Up
      {kX, "\x1b[1;5A", {S(141)}},
      {kX, "\x1b[1;3A", {S(152)}},
      {kX, "\x1b[1;5D", {S(115)}},
      {kX, "\x1b[1;5C", {S(116)}},
      {kX, "\x1b[1;3B", {S(160)}},
      {kX, "\x1b[1;5H", {S(119)}},
      {kX, "\x1b[1;5F", {S(117)}},
      {kX, "\x1b[5;5~", {S(132)}},
      {kX, "\x1b[6;5~", {S(118)}},
      {kX, "\x1b[6;3~", {S(161)}},
      {kX, "\x1b[3;5~", {S(147)}},
      {kX, "\x1b[Z", {S(15)}},
      {kX, "\x1bOM", {C(13)}},
      {kX, "\x1bOk", {C('+')}},
      {kX, "\x1bOp", {C('0')}},
      {kX, "\x1bOy", {C('9')}},
      {kX, "\x1bOE", {}},  // the keypad's centre key
      {kX, "\x1b[E", {}},
      // rxvt, rxvt-unicode
      {kR, "\x1b[11~", {S(59)}},
      {kR, "\x1b[14~", {S(62)}},
      {kR, "\x1b[21~", {S(68)}},
      {kR, "\x1b[7~", {S(71)}},
      {kR, "\x1b[8~", {S(79)}},
      {kR, "\x1b[A", {S(72)}},
      {kR, "\x1b[a", {S(72)}},
      {kR, "\x1b[d", {S(75)}},
      {kR, "\x1bOa", {S(141)}},
      {kR, "\x1bOc", {S(116)}},
      {kR, "\x1b[2$", {S(82)}},
      {kR, "\x1b[5^", {S(132)}},
      {kR, "\x1b[7^", {S(119)}},
      {kR, "\x1b[8^", {S(117)}},
      {kR, "\x1b[11^", {S(94)}},
      {kR, "\x1b[21^", {S(103)}},
      {kR, "\x1b[23^", {S(137)}},
      {kR, "\x1b[23$", {S(135)}},
      {kR, "\x1b[24$", {S(136)}},
      {kR, "\x1b[25~", {S(86)}},  // rxvt's Shift+F1 is F11: 25~ is Shift+F3
      {kR, "\x1b[34~", {S(93)}},
      {kR, "\x1b\x1b[21~", {S(113)}},  // Alt as an Esc before the key
      {kR, "\x1b\x1b[11~", {S(104)}},
      {kR, "\x1b\x1b[A", {S(152)}},
      {kR, "\x1b\x1b[6~", {S(161)}},
      {kR, "\x1b\x1b[23~", {S(139)}},
      {kR, "\x1b[23@", {}},  // Ctrl+Shift+F11: no PC key of its own
      // the Linux console
      {kL, "\x1b[[A", {S(59)}},
      {kL, "\x1b[[B", {S(60)}},
      {kL, "\x1b[[E", {S(63)}},
      {kL, "\x1b[17~", {S(64)}},
      {kL, "\x1b[21~", {S(68)}},
      {kL, "\x1b[1~", {S(71)}},
      {kL, "\x1b[4~", {S(79)}},
      {kL, "\x1b[A", {S(72)}},
      {kL, "\x1b[6~", {S(81)}},
      {kL, "\x1b[25~", {S(84)}},  // its Shift+F1 is F13
      {kL, "\x1b[34~", {S(91)}},
      {kL, "\x1b[G", {}},
      {kL, "\x1b[[Z", {}},
      // tmux, GNU screen
      {kS, "\x1bOP", {S(59)}},
      {kS, "\x1b[1~", {S(71)}},
      {kS, "\x1b[4~", {S(79)}},
      {kS, "\x1bOA", {S(72)}},
      {kS, "\x1b[6~", {S(81)}},
      {kS, "\x1b[21;3~", {S(113)}},
      {kS, "\x1b\x1b[21~", {S(113)}},
      {kS, "\x1b\x1bOA", {S(152)}},
      {kS, "\x1b[25~", {S(84)}},
  };
  return cases;
}

// Bytes every family reads alike: plain keys and Alt with a key.
const std::vector<Case>& CommonCases() {
  // Some literals are split after \x1b because a following 'a', '1' or '0' would be read as
  // another hex digit. Esc with '[', 'O', 'P' or ']' also starts longer sequences, so it reads as
  // Alt with that key only once quiet follows. Of three Escs before "[A" the first is a key of its
  // own, and the second makes the arrow Alt+Up.
  static const std::vector<Case> cases = {
      {kX, "a", {C('a')}},
      {kX, "Q", {C('Q')}},
      {kX, "q", {C('q')}},
      {kX, " ~", {C(' '), C('~')}},
      {kX, "\r", {C(13)}},
      {kX, "\n", {C(10)}},
      {kX, "\x7f", {C(8)}},
      {kX, "\x08", {C(8)}},
      {kX, "\t", {C(9)}},
      {kX, "\x03", {C(3)}},
      {kX, "\x1a", {C(26)}},
      {kX, "\x1c", {C(28)}},
      {kX, std::string(1, '\0'), {S(3)}},
      {kX, "\x1b", {C(27)}},
      {kX, "\x1b\x1b", {C(27), C(27)}},
      {kX, "\x1b\x1b\x1b", {C(27), C(27), C(27)}},
      {kX, "\x1bq", {S(16)}},
      {kX, "\x1bQ", {S(16)}},
      {kX, "\x1bp", {S(25)}},
      {kX,
       "\x1b"
       "a",
       {S(30)}},
      {kX, "\x1bl", {S(38)}},
      {kX, "\x1bz", {S(44)}},
      {kX, "\x1bn", {S(49)}},
      {kX, "\x1bN", {S(49)}},
      {kX, "\x1bm", {S(50)}},
      {kX, "\x1b,", {S(51)}},
      {kX, "\x1b<", {S(51)}},
      {kX, "\x1b.", {S(52)}},
      {kX, "\x1b/", {S(53)}},
      {kX, "\x1b;", {S(39)}},
      {kX, "\x1b'", {S(40)}},
      {kX, "\x1b`", {S(41)}},
      {kX, "\x1b\\", {S(43)}},
      {kX, "\x1b]", {S(27)}},
      {kX, "\x1b[", {S(26)}},
      {kX, "\x1bO", {S(24)}},
      {kX, "\x1bP", {S(25)}},
      {kX,
       "\x1b"
       "1",
       {S(120)}},
      {kX,
       "\x1b"
       "0",
       {S(129)}},
      {kX, "\x1b-", {S(130)}},
      {kX, "\x1b=", {S(131)}},
      {kX, "\x1b\x7f", {S(14)}},
      {kX, "\x1b\r", {S(28)}},
      {kX, "\x1b\t", {S(165)}},
      {kX, "\x1b\x1bn", {C(27), S(49)}},
      {kX, "\x1b\x1b[", {C(27), S(26)}},
      {kX, "\x1b\x1b\x1b[A", {C(27), S(152)}},
      {kX, "\x1b\xc3\xa9", {C(130)}},  // Alt+é: the PC has no Alt code for it
      {kX, "ab\x1b[A\x1bOPc", {C('a'), C('b'), S(72), S(59), C('c')}},
      {kX, "\x1b[B\x1b[B\x1b[B", {S(80), S(80), S(80)}},
      {kX, "\x1b[6~\x1b\x1b", {S(81), C(27), C(27)}},
  };
  return cases;
}

// Code page 437 characters typed in UTF-8.
const std::vector<Case>& Utf8Cases() {
  static const std::vector<Case> cases = {
      {kX, "\xc3\xa9", {C(130)}},      // é
      {kX, "\xc3\xbc", {C(129)}},      // ü
      {kX, "\xc3\x87", {C(128)}},      // Ç
      {kX, "\xc2\xbd", {C(171)}},      // ½
      {kX, "\xc2\xa0", {C(255)}},      // no-break space
      {kX, "\xcf\x80", {C(227)}},      // π
      {kX, "\xe2\x96\x91", {C(176)}},  // ░
      {kX, "\xe2\x96\x88", {C(219)}},  // █
      {kX, "\xe2\x82\xac", {}},        // € is not in the code page
      {kX, "\xe6\x97\xa5", {}},        // 日
      {kX, "\xf0\x9f\x98\x80", {}},    // an emoji
      {kX, "a\xc3\xa9z", {C('a'), C(130), C('z')}},
  };
  return cases;
}

TEST(KeyDecoderTest, ReadsEachFamilysKeys) {
  for (const Case& c : FamilyCases()) {
    SCOPED_TRACE(Printable(c.Bytes));
    // The table is built anew for each case, since neighbouring rows may belong to different
    // families.
    EXPECT_EQ(Decode(BuiltinTable(c.Family), c.Bytes), c.Expected);
  }
}

TEST(KeyDecoderTest, ReadsPlainAndAltKeysAlikeInEveryFamily) {
  for (const TerminalFamily family : {kX, kR, kL, kS}) {
    const KeyTable table = BuiltinTable(family);
    // The Family in these rows is passed over here; the outer loop supplies each of the four in
    // turn.
    for (const Case& c : CommonCases()) {
      SCOPED_TRACE(Printable(c.Bytes) + " in family " + std::to_string(static_cast<int>(family)));
      EXPECT_EQ(Decode(table, c.Bytes), c.Expected);
    }
  }
}

// The last row puts é between two letters, to show that a character of several bytes takes nothing
// from its neighbours.
TEST(KeyDecoderTest, ReadsCodePage437CharactersAndDropsTheRest) {
  const KeyTable table = BuiltinTable(kX);
  for (const Case& c : Utf8Cases()) {
    SCOPED_TRACE(Printable(c.Bytes));
    EXPECT_EQ(Decode(table, c.Bytes), c.Expected);
  }
}

TEST(KeyDecoderTest, ReadsLatin1WhenTheTerminalIsNotUtf8) {
  const KeyTable table = BuiltinTable(kX);
  // Each byte is a character by itself here: 0xE9 is é and 0xFC is ü, with the same codes as their
  // UTF-8 forms give. Escape sequences do not depend on the setting, as the last check shows.
  EXPECT_EQ(Decode(table, "\xe9\xfc", false), (Keys{C(130), C(129)}));
  EXPECT_EQ(Decode(table, "\xa4\x80", false), Keys{});  // ¤ and a C1 control
  EXPECT_EQ(Decode(table, "\x1b[A", false), Keys{S(72)});
}

// Every case read in two parts, cut at each point, the second part a moment
// later; and one byte at a time.
TEST(KeyDecoderTest, ReadsSequencesSplitAcrossReads) {
  // A copy, since the tables are shared between tests and must not grow.
  std::vector<Case> all = FamilyCases();
  all.insert(all.end(), CommonCases().begin(), CommonCases().end());
  all.insert(all.end(), Utf8Cases().begin(), Utf8Cases().end());
  for (const Case& c : all) {
    // Here the Family of each row does count, for the common rows too, which run as xterm.
    const KeyTable table = BuiltinTable(c.Family);
    // Both parts are non-empty, so a row of one byte has no cut and is only run byte by byte
    // below.
    for (std::size_t cut = 1; cut < c.Bytes.size(); ++cut) {
      SCOPED_TRACE(Printable(c.Bytes) + " cut at " + std::to_string(cut));
      KeyDecoder d(table, true);
      Keys out;
      d.Feed(std::string_view(c.Bytes).substr(0, cut), kStart, out);
      // One microsecond later the first part would have timed out, and Esc followed by a key would
      // be two keys instead of one.
      d.Feed(std::string_view(c.Bytes).substr(cut), kStart + kWait - 1, out);
      // The second part moved the deadline to kStart + 2 * kWait - 1, so this time is surely past
      // it.
      d.Expire(kStart + 3 * kWait, out);
      EXPECT_EQ(out, c.Expected);
    }
    SCOPED_TRACE(Printable(c.Bytes) + " byte by byte");
    KeyDecoder d(table, true);
    Keys out;
    std::int64_t t = kStart;
    // The view is given its length, so a zero byte gets through as well. Each byte comes 1 ms
    // after the one before and restarts the wait, so a long sequence may take longer than the wait
    // in all.
    for (const char b : c.Bytes) d.Feed(std::string_view(&b, 1), t += 1000, out);
    d.Expire(t + kWait, out);
    EXPECT_EQ(out, c.Expected);
  }
}

class KeyTimingTest : public ::testing::Test {
 protected:
  // Must be declared before decoder_, which is built from it.
  KeyTable table_ = BuiltinTable(kX);
  KeyDecoder decoder_{table_, true};
  Keys out_;
};

// Expire may be called too early without harm: one microsecond before the deadline it gives
// nothing and the Esc stays held. Once the Esc is out, nothing is pending and Deadline gives -1.
TEST_F(KeyTimingTest, LoneEscWaitsOutTheQuiet) {
  decoder_.Feed("\x1b", kStart, out_);
  EXPECT_EQ(decoder_.Deadline(), kStart + kWait);
  decoder_.Expire(kStart + kWait - 1, out_);
  EXPECT_EQ(out_, Keys{});
  decoder_.Expire(kStart + kWait, out_);
  EXPECT_EQ(out_, Keys{C(27)});
  EXPECT_EQ(decoder_.Deadline(), -1);
}

TEST_F(KeyTimingTest, EscThenAKeyWithinTheWaitIsAlt) {
  decoder_.Feed("\x1b", kStart, out_);
  decoder_.Feed("n", kStart + kWait - 1, out_);
  EXPECT_EQ(out_, Keys{S(49)});
}

// There is no Expire call here: Feed itself has to settle an Esc that is overdue before it reads
// the new byte. Otherwise a slow reader would turn Esc and 'n' into Alt+N.
TEST_F(KeyTimingTest, EscThenAKeyAfterTheWaitIsTwoKeys) {
  decoder_.Feed("\x1b", kStart, out_);
  decoder_.Feed("n", kStart + kWait, out_);
  EXPECT_EQ(out_, (Keys{C(27), C('n')}));
  EXPECT_EQ(decoder_.Deadline(), -1);
}

// The '[' moves the deadline by 20,000 microseconds. The 'A' completes the sequence, so the arrow
// comes out at once, with no quiet needed.
TEST_F(KeyTimingTest, TheWaitRunsFromTheLastByte) {
  decoder_.Feed("\x1b", kStart, out_);
  decoder_.Feed("[", kStart + 20'000, out_);
  EXPECT_EQ(decoder_.Deadline(), kStart + 20'000 + kWait);
  decoder_.Feed("A", kStart + 40'000, out_);
  EXPECT_EQ(out_, Keys{S(72)});
}

// The held bytes are thrown away, not given out as '[', '1' and so on. If they were still held,
// the 'A' would complete them to Ctrl+Up, S(141).
TEST_F(KeyTimingTest, AnUnfinishedSequenceIsDroppedAtItsDeadline) {
  decoder_.Feed("\x1b[1;5", kStart, out_);
  decoder_.Expire(decoder_.Deadline(), out_);
  EXPECT_EQ(decoder_.Deadline(), -1);
  decoder_.Feed("A", kStart + 2 * kWait, out_);
  EXPECT_EQ(out_, Keys{C('A')});
}

// In time, the two bytes would be é. Late, the first is dropped by the timeout and the second
// cannot start a character, so neither gives a key.
TEST_F(KeyTimingTest, AnUnfinishedCharacterIsDroppedAtItsDeadline) {
  decoder_.Feed("\xc3", kStart, out_);
  decoder_.Feed("\xa9", kStart + kWait, out_);  // too late: a stray continuation
  decoder_.Feed("x", kStart + kWait, out_);
  EXPECT_EQ(out_, Keys{C('x')});
}

// Sequences that are no key, each followed by "x": they go whole, and the
// decoder reads on.
TEST(KeyDecoderTest, DropsWhatIsNoKeyWhole) {
  // These two, with 200 and 80 bytes of filling, are far longer than the key sequences in the
  // tables above. The decoder has to keep skipping up to the proper end, or the filling would come
  // out as typed letters and digits.
  const std::string longOsc = "\x1b]4;1;" + std::string(200, 'r') + "\x1b\\";
  std::string longCsi = "\x1b[";
  for (int i = 0; i < 40; ++i) longCsi += "1;";
  // A control byte or Esc inside a sequence breaks it off and is then read for itself: "\x1b[1"
  // and 0x03 give C(3) alone. The X10 mouse report is different, as it takes exactly three raw
  // bytes after 'M', so an Esc among them starts nothing. Of a bracketed paste only the two
  // markers go, and the text between them is kept.
  const std::vector<Case> cases = {
      {kX, "\x1b[99~", {}},
      {kX, "\x1b[?1;2c", {}},     // device attributes
      {kX, "\x1b[12;40R", {}},    // a cursor position report
      {kX, "\x1b[2;1$y", {}},     // a mode report
      {kX, "\x1b[1 q", {}},       // an intermediate byte
      {kX, "\x1b[<0;12;5M", {}},  // SGR mouse
      {kX, "\x1b[<0;12;5m", {}},
      {kX, "\x1b[32;12;5M", {}},                       // urxvt mouse
      {kX, "\x1b[M !\"", {}},                          // X10 mouse
      {kX, "\x1b[M\x1b[A", {}},                        // its raw bytes may look like anything
      {kX, "\x1b[I", {}},                              // focus in
      {kX, "\x1b[O", {}},                              // focus out
      {kX, "\x1b[200~hi\x1b[201~", {C('h'), C('i')}},  // bracketed paste
      {kX, "\x1b]11;rgb:0000/0000/0000\x07", {}},
      {kX, "\x1b]10;rgb:ffff/ffff/ffff\x1b\\", {}},
      {kX, "\x1bP1$r0m\x1b\\", {}},
      {kX, "\x1b_Gi=1;OK\x1b\\", {}},
      {kX, longOsc, {}},
      {kX, longCsi + "A", {}},
      {kX, "\x1bO" + std::string(40, '5') + "P", {}},
      {kX, "\x1b[[Z", {}},
      {kX, "\x1b[1\x03", {C(3)}},  // broken off by a control key
      {kX, "\x1bO\x7f", {C(8)}},
      {kX, "\x1b[1;\x1b[A", {S(72)}},       // broken off by the next sequence
      {kX, "\x1b]0;title\x1b[A", {S(72)}},  // an unended string
      {kX, "\x1b[1\xc3\xa9", {C(130)}},
      {kX, longCsi + "\x1bOP", {S(59)}},
      {kX, "\xff\xfe\x80\xbf", {}},  // no UTF-8 character starts so
      {kX, "\xc0\xaf", {}},          // an overlong '/'
      {kX, "\xe0\x80\xaf", {}},
      {kX, "\xed\xa0\x80", {}},      // a surrogate
      {kX, "\xf4\x90\x80\x80", {}},  // past U+10FFFF
      {kX, "\xc3", {}},              // cut short by the "x"
      {kX, "\xe2\x96\x1b[A", {S(72)}},
  };
  const KeyTable table = BuiltinTable(kX);
  for (const Case& c : cases) {
    SCOPED_TRACE(Printable(c.Bytes));
    Keys expected = c.Expected;
    // The "x" shows where the decoder stopped: if it skipped too much the "x" is missing, and if
    // too little there are extra keys before it.
    expected.push_back(C('x'));
    EXPECT_EQ(Decode(table, c.Bytes + "x"), expected);
  }
}

}  // namespace
}  // namespace quorble
