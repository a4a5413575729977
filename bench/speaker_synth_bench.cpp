// The speaker's synthesiser on the audio callback: what one block of sound costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/host/terminal/speaker_synth.h"
#include "engine/host/terminal/tone_queue.h"

namespace quorble {
namespace {

constexpr int kRate = 48000;
constexpr std::size_t kBlock = 512;

// A steady tone: the cost is in the band-limited edges, two per cycle.
void BM_SteadyTone(benchmark::State& state) {
  ToneQueue queue(4);
  SpeakerSynth synth(kRate);
  queue.Push({.At = 0,
              .What = ToneChange::Kind::kTone,
              .Divisor = TimerDivisor(static_cast<int>(state.range(0)))});
  std::vector<std::int16_t> block(kBlock);
  for (auto _ : state) {
    synth.Render(block, queue);
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["x realtime"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kBlock / kRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SteadyTone)->Arg(350)->Arg(1125)->Arg(10000);

// The refusal sweep, a retune every five samples, again and again.
void BM_RetuneRun(benchmark::State& state) {
  ToneQueue queue(8192);
  SpeakerSynth synth(kRate);
  std::vector<std::int16_t> block(kBlock);
  std::int64_t at = 0;
  int n = 500;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::int64_t end = synth.Position() + kBlock; at < end; at += 5) {
      queue.Push({.At = at, .What = ToneChange::Kind::kTone, .Divisor = TimerDivisor(2 * n)});
      n = n == 10 ? 500 : n - 1;
    }
    state.ResumeTiming();
    synth.Render(block, queue);
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["x realtime"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kBlock / kRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RetuneRun);

}  // namespace
}  // namespace quorble
