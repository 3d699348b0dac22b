// Costs of the table rules asked on every turn (trick winner, the human's
// legal cards) and once per deal (building and shuffling the stock).
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "engine/Random.h"
#include "table/rules/Deck.h"
#include "table/rules/HumanRules.h"
#include "table/rules/TrickRules.h"

namespace {

struct EightCardTrick {
  std::deque<CardValue> cards;
  std::vector<Move> moves;
  explicit EightCardTrick(bool withJokers) {
    const CardValue played[] = {{2, 10}, {2, 14}, {4, 14}, {2, 14}, {1, 14}, {4, 8}, {2, 9}, {4, 14}};
    for (int i = 0; i < 8; ++i) {
      cards.push_back(withJokers && (i == 1 || i == 5) ? CardValue(0, 0) : played[i]);
      moves.emplace_back(&cards.back(), (i + 4) % 8 + 1);
    }
  }
};

void BM_TrickWinnerEightCards(benchmark::State& state) {
  const bool withJokers = state.range(0) != 0;
  EightCardTrick trick(withJokers);
  for (auto _ : state) benchmark::DoNotOptimize(TrickRules::getTrickWinner(trick.moves, 4, true));
}
BENCHMARK(BM_TrickWinnerEightCards)->ArgName("jokers")->Arg(0)->Arg(1);

// A 13-card hand following a Diamond lead (arg 0) or void in the led suit (arg 1).
void BM_HumanLegalCards(benchmark::State& state) {
  const std::vector<CardValue> values = {{0, 0},  {1, 9}, {1, 11}, {1, 14}, {2, 10}, {2, 12}, {3, 8},
                                         {3, 13}, {4, 9}, {4, 10}, {4, 11}, {4, 13}, {4, 14}};
  std::vector<const CardValue*> hand;
  for (const CardValue& v : values) hand.push_back(&v);
  CardValue led(2, 9);
  if (state.range(0) != 0) hand.erase(hand.begin() + 4, hand.begin() + 6);  // no Diamonds left
  std::vector<Move> trick{Move(&led, 1)};
  for (auto _ : state) {
    auto turn = HumanRules::legalCards(hand, trick, 0, Enums::GameMode::Katte);
    benchmark::DoNotOptimize(turn);
  }
}
BENCHMARK(BM_HumanLegalCards)->ArgName("void")->Arg(0)->Arg(1);

void BM_DeckBuildAndShuffle(benchmark::State& state) {
  const int packs = int(state.range(0));
  engine::Random::seed(1);
  for (auto _ : state) {
    RemainingCards remaining;
    Deck deck(packs, true, remaining);
    benchmark::DoNotOptimize(deck.cardValuesList().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DeckBuildAndShuffle)->ArgName("packs")->DenseRange(1, 4);

}  // namespace

BENCHMARK_MAIN();
