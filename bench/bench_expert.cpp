// Cost of one expert choice: positions from classic deals at four, six and
// eight seats, at every stage of the deal, searched with the default budget
// and, side by side, without the inference from the classic seats' plays.
#include <benchmark/benchmark.h>

#include <vector>

#include "bots/rules/DealState.h"
#include "bots/rules/ExpertPlayer.h"
#include "engine/Random.h"
#include "table/rules/Deck.h"

namespace {

// Views of the seat in turn after 0, 5, 10, ... cards of seeded classic deals.
std::vector<bots::ExpertView> positions(int deckCount, Enums::GameMode mode) {
  std::vector<bots::ExpertView> out;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    engine::ScopedRandomSeed scope(seed * 7717 + uint64_t(deckCount));
    RemainingCards lists;
    Deck deck(deckCount, deckCount > 1, lists);
    std::vector<CardValue> stock;
    for (const CardValue* c : deck.cardValuesList()) stock.push_back(*c);
    bots::DealState d;
    d.deal(deckCount, deckCount > 1, mode, int(seed), stock);
    if (d.mustHide()) d.classicHide();
    for (int k = 0; !d.over(); ++k) {
      if (k % 5 == 0 && d.legal().playable.count() > 1) out.push_back(d.view(d.toPlay()));
      d.playClassic();
    }
  }
  return out;
}

void run(benchmark::State& state, int deckCount, Enums::GameMode mode, int draws) {
  const std::vector<bots::ExpertView> views = positions(deckCount, mode);
  bots::ExpertBudget budget;
  budget.draws = draws;
  std::size_t i = 0;
  int64_t playouts = 0;
  for (auto _ : state) {
    const bots::ExpertDecision d = bots::ExpertChooseCard(views[i % views.size()], i, budget);
    playouts += d.playouts;
    benchmark::DoNotOptimize(d.card);
    ++i;
  }
  state.counters["playouts"] = benchmark::Counter(double(playouts) / double(i));
}

void BM_ExpertMove4Katte(benchmark::State& s) { run(s, 1, Enums::GameMode::Katte, 12); }
void BM_ExpertMove4Hide(benchmark::State& s) { run(s, 1, Enums::GameMode::Hide, 12); }
void BM_ExpertMove6Hide(benchmark::State& s) { run(s, 3, Enums::GameMode::Hide, 12); }
void BM_ExpertMove8Katte(benchmark::State& s) { run(s, 4, Enums::GameMode::Katte, 12); }
void BM_ExpertMove4KatteNoInference(benchmark::State& s) { run(s, 1, Enums::GameMode::Katte, 1); }
void BM_ExpertMove8KatteNoInference(benchmark::State& s) { run(s, 4, Enums::GameMode::Katte, 1); }

}  // namespace

BENCHMARK(BM_ExpertMove4Katte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMove4Hide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMove6Hide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMove8Katte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMove4KatteNoInference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMove8KatteNoInference)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
