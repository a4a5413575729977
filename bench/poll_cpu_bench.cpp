// What a polling wait for a key costs on the real terminal host: the program
// sits 10 s in a loop that tests for a key and draws a random number on every
// pass, as the game's screens do. Goal: under 1% of one core (a naive busy
// wait takes 100%). The answer wait's animated form (a 15 ms pause, a cell
// written, a key test) must keep its pace: about 15 ms a pass.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "bench/on_pty.h"
#include "engine/host/terminal/run_program.h"

namespace quorble {
namespace {

constexpr auto kWait = std::chrono::seconds(10);

struct Measured {
  double WallSeconds;
  double ProcessCpuSeconds;  // all threads, the sound's included
  double MainCpuSeconds;     // the game's own thread
  double MainSystemSeconds;  // of which in the kernel
  double Passes;
};

double SystemSeconds(const rusage& r) {
  return static_cast<double>(r.ru_stime.tv_sec) + static_cast<double>(r.ru_stime.tv_usec) / 1e6;
}

double Seconds(const rusage& r) {
  return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
         static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

enum Loop { kPlain = 0, kAnimated = 1 };

// Runs in a child on the pty; reports through `report`.
int PollingWait(Loop loop, int report) {
  return RunOnTerminal([loop, report](Console& con) {
    con.Write("waiting for a key");
    rusage process0{}, main0{};
    getrusage(RUSAGE_SELF, &process0);
    getrusage(RUSAGE_THREAD, &main0);
    const auto start = std::chrono::steady_clock::now();
    double passes = 0;
    while (!con.KeyPressed()) {
      if (loop == kAnimated) {
        con.GotoXY(30, 10);
        con.Delay(15);
        con.Write(static_cast<char>(220 + con.Random(4)));
      } else {
        con.Random(32767);
      }
      ++passes;
    }
    const auto end = std::chrono::steady_clock::now();
    rusage process1{}, main1{};
    getrusage(RUSAGE_SELF, &process1);
    getrusage(RUSAGE_THREAD, &main1);
    const Measured m{std::chrono::duration<double>(end - start).count(),
                     Seconds(process1) - Seconds(process0), Seconds(main1) - Seconds(main0),
                     SystemSeconds(main1) - SystemSeconds(main0), passes};
    if (write(report, &m, sizeof m) != sizeof m) con.Halt(1);
    con.Halt(0);
  });
}

void BM_PollingWaitCpu(benchmark::State& state) {
  const auto loop = static_cast<Loop>(state.range(0));
  for (auto _ : state) {
    int pipefd[2];
    OnPty pty;
    if (pipe(pipefd) != 0 || !StartOnPty(pty, [&] {
          close(pipefd[0]);
          return PollingWait(loop, pipefd[1]);
        })) {
      state.SkipWithError("no pty");
      return;
    }
    const int master = pty.Master;
    close(pipefd[1]);
    // Drain the page in the background of the wait, as a terminal would.
    const auto until = std::chrono::steady_clock::now() + kWait;
    char buf[4096];
    while (std::chrono::steady_clock::now() < until) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(master, &set);
      timeval tv{0, 100'000};
      if (select(master + 1, &set, nullptr, nullptr, &tv) > 0 &&
          read(master, buf, sizeof buf) < 0) {
        break;
      }
    }
    if (write(master, "k", 1) != 1) state.SkipWithError("write");
    Measured m{};
    const bool got = read(pipefd[0], &m, sizeof m) == sizeof m;
    waitpid(pty.Pid, nullptr, 0);
    for (int fd : {pty.Master, pty.Slave, pipefd[0]}) close(fd);
    if (!got) {
      state.SkipWithError("no report from the child");
      return;
    }
    state.SetIterationTime(m.WallSeconds);
    state.counters["cpu_%_process"] = 100.0 * m.ProcessCpuSeconds / m.WallSeconds;
    state.counters["cpu_%_game_thread"] = 100.0 * m.MainCpuSeconds / m.WallSeconds;
    state.counters["cpu_%_game_thread_kernel"] = 100.0 * m.MainSystemSeconds / m.WallSeconds;
    state.counters["passes/s"] = m.Passes / m.WallSeconds;
    state.counters["ms/pass"] = 1000.0 * m.WallSeconds / m.Passes;
  }
}
BENCHMARK(BM_PollingWaitCpu)
    ->ArgName("animated")
    ->Arg(kPlain)
    ->Arg(kAnimated)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorble
