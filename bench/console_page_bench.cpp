// Writing a full 80x25 page through the console: the cost of one redraw.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/console/console.h"
#include "engine/host/headless/headless_host.h"

namespace quorble {
namespace {

void BM_WriteFullPage(benchmark::State& state) {
  HeadlessHost host;
  Console con(host);
  const std::string row(80, 'Q');
  for (auto _ : state) {
    con.Window(1, 1, 80, 25);
    con.GotoXY(1, 1);
    for (int y = 1; y <= 24; ++y) con.Write(row);  // fills and wraps by itself
    con.Write(std::string_view(row).substr(0, 79));
    benchmark::DoNotOptimize(con.Screen().At(40, 12));
  }
  state.counters["rows/s"] = benchmark::Counter(25.0 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteFullPage);

}  // namespace
}  // namespace quorble
