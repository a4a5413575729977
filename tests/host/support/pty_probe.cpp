/*
 * Answers each key from the console with text or with one particular way of ending or failing, so
 * that whoever drives the terminal can provoke them on demand.
 */
#include "tests/host/support/pty_probe.h"

#include <unistd.h>

#include <stdexcept>

#include "engine/host/terminal/run_program.h"

namespace quorble::test {

namespace {

// Deep enough to exhaust any stack; the test on depth keeps the compiler
// from calling it endless.
[[gnu::noinline]] int Descend(int depth) {
  // Being volatile, the array must be written before and read after the recursive call, so the
  // recursion cannot become a loop and each level uses at least 1 KiB of stack.
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (depth < 0) return 0;
  return Descend(depth + 1) + frame[0];
}

std::uint8_t NextKey(Console& con, ProbeWait wait) {
  if (wait == ProbeWait::Polling) {
    while (!con.KeyPressed()) con.Random(32767);
  }
  return con.ReadKey();
}

}  // namespace

int RunProbe(ProbeWait wait) {
  return RunOnTerminal([wait](Console& con) {
    con.Write("READY");
    for (;;) {
      const std::uint8_t key = NextKey(con, wait);
      switch (key) {
        case 'x':
          con.Halt(0);
        case 'r':
          return;
        case 'e':
          throw std::runtime_error("probe failure");
        case 'o':
          con.WriteInt(Descend(0));
          break;
        case 'n':
          if (write(STDERR_FILENO, "NOISE", 5) < 0) con.Write("?");
          break;
        case 'c': {
          con.Delay(300);
          // The full stop is taken but not counted: "ab." after the c shows =2=.
          int count = 0;
          while (NextKey(con, wait) != '.') ++count;
          con.Write('=');
          con.WriteInt(count);
          con.Write('=');
          break;
        }
        default:
          con.Write('<');
          con.WriteInt(key);
          con.Write('>');
      }
    }
  });
}

}  // namespace quorble::test
