// One whole deal through the real game scene, headless, as `lanternrook
// simulate` plays it (no trace): the scene loaded, the stake collected, the
// dealing, thirteen tricks and the result. Items per second are deals per
// second.
#include <benchmark/benchmark.h>

#include "scenes/Simulation.h"

namespace {

void BM_WholeDeal(benchmark::State& state) {
  SimulationConfig config;
  // 2 packs seat four, 3 six, 4 eight.
  config.deckCount = int(state.range(0));
  config.hasJoker = true;
  config.mode = state.range(1) != 0 ? Enums::GameMode::Hide : Enums::GameMode::Katte;
  config.seed = 2024;
  Simulation simulation(config);
  for (auto _ : state) benchmark::DoNotOptimize(simulation.playDeal());
  state.SetItemsProcessed(state.iterations());
  state.counters["errors"] = double(simulation.summary().errors);
  state.counters["frames/deal"] =
      double(simulation.summary().frames) / double(std::max(1, simulation.summary().deals));
}
BENCHMARK(BM_WholeDeal)
    ->ArgNames({"packs", "hide"})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
