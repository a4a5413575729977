#pragma once

namespace quorble::test {

// How the probe waits for each key: the console's blocking read, or a
// polling loop that draws a random number on every pass, as the game's
// screens do.
enum class ProbeWait { Blocking, Polling };

// A small program on the real terminal host, run through the program's entry
// path. It shows "READY" and then answers keys:
//   x  ends the program (exit code 0)       r  returns from the body (0)
//   e  throws an exception                  o  runs the stack out
//   n  writes "NOISE" to standard error     c  pauses 300 ms, then counts the
//                                              keys up to a "." and shows =N=
//   any other key: shows <code>
// Returns the exit code.
int RunProbe(ProbeWait wait);

}  // namespace quorble::test
