// The real terminal host under a pty: raw mode while the program runs, and
// the terminal as found after every way out.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <regex>
#include <string>

#include "tests/host/support/pty_child.h"
#include "tests/host/support/pty_probe.h"

namespace quorble::test {
namespace {

// After the last time the program switched something off, it switched it on again.
bool TurnedBackOn(const std::string& out, std::string_view off, std::string_view on) {
  // Only what follows the last switch-off counts. An "on" sent before it is ignored, so output
  // holding on, then off, fails, while off, then on, passes. Output in which the sequence was
  // never switched off passes too.
  const std::size_t last = out.rfind(off);
  return last == std::string::npos || out.find(on, last) != std::string::npos;
}

// Gives the two instances readable names. Without a name generator gtest would number them 0 and
// 1, and a failure would not tell which wait it came from.
std::string WaitName(const ::testing::TestParamInfo<ProbeWait>& info) {
  return info.param == ProbeWait::Blocking ? "Blocking" : "Polling";
}

// One row of the table below: Act ends the program, Code is the exit status it must then give.
struct WayOut {
  const char* Name;
  ProbeWait Wait;
  std::function<void(PtyChild&)> Act;
  int Code;
  const char* Shows;  // a pattern the output must hold; empty: none
};

class WaysOut : public ::testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, GiveTheTerminalBackAsFound) {
  const WayOut& way = GetParam();
  PtyChild child([&] { return RunProbe(way.Wait); });
  // The modes are read only after READY has been seen; read sooner, they might still be those from
  // before the program went raw.
  ASSERT_TRUE(child.Await("READY")) << child.Output();
  EXPECT_TRUE(IsRaw(child.Modes()));

  way.Act(child);
  // The exit is awaited before the modes and the output are looked at, since the program gives the
  // terminal back on its way out and an earlier look could still find raw mode.
  ASSERT_EQ(child.AwaitExit(), way.Code) << child.Output();
  EXPECT_TRUE(SameModes(child.Modes(), child.Initial()));
  const std::string& out = child.Output();
  EXPECT_TRUE(TurnedBackOn(out, "\x1b[?7l", "\x1b[?7h")) << "autowrap left off";
  EXPECT_TRUE(TurnedBackOn(out, "\x1b[?25l", "\x1b[?25h")) << "cursor left hidden";
  if (*way.Shows != '\0') {
    EXPECT_TRUE(std::regex_search(out, std::regex(way.Shows))) << out;
  }
}

// The lambda keeps the pointer, not a copy of the bytes, so the argument must outlive the test
// table. The string literals used here live as long as the program.
auto Key(const char* bytes) {
  return [bytes](PtyChild& c) { c.Send(bytes); };
}
auto Kill(int sig) {
  return [sig](PtyChild& c) { c.Signal(sig); };
}

// Ends of the program's own give 0, 1 or 202, while every signal gives 255 and leaves a ^C in the
// output. The patterns allow for a carriage return that the terminal may put before each newline:
// one that is already there then becomes two, hence the \r+ after the runtime error.
INSTANTIATE_TEST_SUITE_P(
    Probe, WaysOut,
    ::testing::Values(WayOut{"OwnEnd", ProbeWait::Blocking, Key("x"), 0, ""},
                      WayOut{"BodyReturns", ProbeWait::Polling, Key("r"), 0, ""},
                      WayOut{"Exception", ProbeWait::Blocking, Key("e"), 1,
                             "QUORBLEQUIZ stopped: probe failure\r?\n"},
                      WayOut{"StackExhausted", ProbeWait::Polling, Key("o"), 202,
                             "Runtime error 202 at [0-9A-F]{4}:[0-9A-F]{4}\\.\r+\n"},
                      WayOut{"SigintBlocking", ProbeWait::Blocking, Kill(SIGINT), 255, "\\^C"},
                      WayOut{"SigintPolling", ProbeWait::Polling, Kill(SIGINT), 255, "\\^C"},
                      WayOut{"Sigterm", ProbeWait::Polling, Kill(SIGTERM), 255, "\\^C"},
                      WayOut{"Sighup", ProbeWait::Blocking, Kill(SIGHUP), 255, "\\^C"},
                      WayOut{"Sigquit", ProbeWait::Polling, Kill(SIGQUIT), 255, "\\^C"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The window closed: no key can come any more, so the game ends as by
// Ctrl-Break instead of waiting for ever.
class Hangup : public ::testing::TestWithParam<ProbeWait> {};

TEST_P(Hangup, EndsTheProgram) {
  PtyChild child([&] { return RunProbe(GetParam()); });
  ASSERT_TRUE(child.Await("READY"));
  child.Hangup();
  // The same code as for the signals in the table above.
  EXPECT_EQ(child.AwaitExit(), 255);
}

INSTANTIATE_TEST_SUITE_P(Probe, Hangup, ::testing::Values(ProbeWait::Blocking, ProbeWait::Polling),
                         WaitName);

// Under the usual line settings the terminal would keep these keys to itself: signals for the
// first three, Enter turned into 10 instead of 13, and flow control for the last two. Seeing each
// code in the output shows that all of this is off.
TEST(TerminalHost, KeysThatWouldSignalOrEditArriveAsCodes) {
  PtyChild child([] { return RunProbe(ProbeWait::Blocking); });
  ASSERT_TRUE(child.Await("READY"));
  // Ctrl-C, Ctrl-Z, Ctrl-\, Enter, Ctrl-S, Ctrl-Q.
  child.Send("\x03\x1a\x1c\r\x13\x11");
  std::size_t at = 0;
  for (const char* shown : {"<3>", "<26>", "<28>", "<13>", "<19>", "<17>"}) {
    ASSERT_TRUE(child.Await(shown, at)) << shown << "\n" << child.Output();
    // The next search starts at this match, so the codes must appear in the order they were sent.
    // Stopping on the match rather than behind it is enough, as no code comes twice.
    at = child.Output().find(shown, at);
  }
  child.Send("x");
  EXPECT_EQ(child.AwaitExit(), 0);
}

class EscapeKeys : public ::testing::TestWithParam<ProbeWait> {};

// A lone Esc is known only by the quiet after it: the wait must wake for it.
TEST_P(EscapeKeys, ComeThroughWhileTheProgramWaits) {
  PtyChild child([&] { return RunProbe(GetParam()); });
  ASSERT_TRUE(child.Await("READY"));
  child.Send("\x1b");
  ASSERT_TRUE(child.Await("<27>")) << child.Output();
  // Skips the four characters of the first <27>. Otherwise the wait for the 27 of the Up key would
  // be met at once by the lone Esc.
  const std::size_t at = child.Output().find("<27>") + 4;
  child.Send("\x1b[A");  // Up: 27, then its scan code
  EXPECT_TRUE(child.Await("<27>", at)) << child.Output();
  EXPECT_TRUE(child.Await("<72>", at)) << child.Output();
  child.Send("x");
  EXPECT_EQ(child.AwaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Probe, EscapeKeys,
                         ::testing::Values(ProbeWait::Blocking, ProbeWait::Polling), WaitName);

class KeysTypedAhead : public ::testing::TestWithParam<ProbeWait> {};

// More keys than the keyboard buffer holds, typed while the program pauses.
TEST_P(KeysTypedAhead, AreAllRead) {
  PtyChild child([&] { return RunProbe(GetParam()); });
  ASSERT_TRUE(child.Await("READY"));
  child.Send("c" + std::string(700, 'a') + ".");
  // The count covers the 700 letters alone, without the c before them and the full stop after
  // them, so a single lost key would show as a smaller number.
  EXPECT_TRUE(child.Await("=700=")) << child.Output();
  child.Send("x");
  EXPECT_EQ(child.AwaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Probe, KeysTypedAhead,
                         ::testing::Values(ProbeWait::Blocking, ProbeWait::Polling), WaitName);

TEST(TerminalHost, StopsWithTheTerminalGivenBackAndContinues) {
  PtyChild child([] { return RunProbe(ProbeWait::Polling); });
  ASSERT_TRUE(child.Await("READY"));
  child.Signal(SIGTSTP);
  ASSERT_TRUE(child.AwaitStop());
  EXPECT_TRUE(SameModes(child.Modes(), child.Initial()));

  // READY is already in the output from the start, so the searches after the stop begin here and
  // can only find what was written later.
  const std::size_t before = child.Output().size();
  child.Signal(SIGCONT);
  // The program needs a moment after SIGCONT to go raw again, so the modes are awaited instead of
  // being read once.
  EXPECT_TRUE(child.AwaitModes(IsRaw));
  EXPECT_TRUE(child.Await("READY", before)) << "not repainted";
  child.Send("7");
  // 55 is the ASCII code of the key 7: input works again, not only the picture.
  EXPECT_TRUE(child.Await("<55>", before));
  child.Send("x");
  EXPECT_EQ(child.AwaitExit(), 0);
  EXPECT_TRUE(SameModes(child.Modes(), child.Initial()));
}

TEST(TerminalHost, RepaintsAtTheNewSize) {
  PtyChild child([] { return RunProbe(ProbeWait::Blocking); });
  ASSERT_TRUE(child.Await("READY"));
  child.Resize(60, 20);
  // The size text appears because 60x20 cannot hold the 80x25 page. Waiting for it also makes sure
  // that the first resize was handled before the second one is sent.
  ASSERT_TRUE(child.Await("60x20"));
  const std::size_t before = child.Output().size();
  child.Resize(80, 25);
  EXPECT_TRUE(child.Await("READY", before));
  child.Send("x");
  EXPECT_EQ(child.AwaitExit(), 0);
}

TEST(TerminalHost, KeepsStandardErrorOffThePage) {
  PtyChild child([] { return RunProbe(ProbeWait::Blocking); });
  ASSERT_TRUE(child.Await("READY"));
  child.Send("n1");
  // The 1, code 49, was sent behind the n, so its echo shows that the program had already got past
  // the n.
  ASSERT_TRUE(child.Await("<49>"));
  child.Send("x");
  EXPECT_EQ(child.AwaitExit(), 0);
  // Searched after the exit, so that text let through late, on the way out, would be found as
  // well.
  EXPECT_EQ(child.Output().find("NOISE"), std::string::npos);
}

}  // namespace
}  // namespace quorble::test
