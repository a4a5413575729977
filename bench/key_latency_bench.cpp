// Key-to-screen latency on the real terminal host through a pty: from a key's
// byte written to the terminal to the byte of its echo on the page coming
// back. Goal: under 5 ms. Keys come 20 ms apart, slower than the frame rate.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "bench/on_pty.h"
#include "engine/host/terminal/run_program.h"

namespace quorble {
namespace {

enum Wait { kBlocking = 0, kPolling = 1 };

// Shows each key in the top-left cell until a "q".
int Echo(Wait wait) {
  return RunOnTerminal([wait](Console& con) {
    con.Write("!");
    for (;;) {
      if (wait == kPolling) {
        while (!con.KeyPressed()) con.Random(32767);
      }
      const std::uint8_t key = con.ReadKey();
      if (key == 'q') con.Halt(0);
      con.GotoXY(1, 1);
      con.Write(static_cast<char>(key));
    }
  });
}

// Reads until `c` comes back; false after a second.
bool AwaitByte(int master, char c) {
  char buf[4096];
  for (int tries = 0; tries < 1000; ++tries) {
    pollfd fd{master, POLLIN, 0};
    if (poll(&fd, 1, 1) <= 0) continue;
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) return false;
    for (ssize_t i = 0; i < n; ++i) {
      if (buf[i] == c) return true;
    }
  }
  return false;
}

void BM_KeyToScreen(benchmark::State& state) {
  const auto wait = static_cast<Wait>(state.range(0));
  OnPty pty;
  if (!StartOnPty(pty, [wait] { return Echo(wait); })) {
    state.SkipWithError("no pty");
    return;
  }
  const int master = pty.Master;
  if (!AwaitByte(master, '!')) state.SkipWithError("the child did not start");
  // Bytes no escape sequence of the renderer ends with.
  const char keys[2] = {'{', '}'};
  int n = 0;
  double worst = 0;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const char key = keys[n++ % 2];
    const auto start = std::chrono::steady_clock::now();
    if (write(master, &key, 1) != 1 || !AwaitByte(master, key)) {
      state.SkipWithError("no echo");
      break;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["worst_ms"] = worst * 1000;
  if (write(master, "q", 1) != 1) state.SkipWithError("write");
  waitpid(pty.Pid, nullptr, 0);
  close(pty.Master);
  close(pty.Slave);
}
BENCHMARK(BM_KeyToScreen)
    ->ArgName("polling")
    ->Arg(kBlocking)
    ->Arg(kPolling)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorble
