// Cost of one computer-seat decision and of one whole deal between computer seats.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

#include "bots/rules/PlainDeal.h"
#include "engine/Random.h"

namespace {

// A four-seat table seen by seat 1, built from cards given as (suit, rank).
struct Table {
  std::deque<CardValue> pool;
  std::vector<CardValue*> hand;
  std::vector<Move> trick;
  RemainingCards remaining;
  bots::BotKnowledge helper;
  bots::BotView view;

  Table(std::initializer_list<CardValue> handCards, int leader, std::initializer_list<CardValue> trickCards,
        std::initializer_list<CardValue> otherCards, int hakam) {
    helper.setUp(4);
    helper.firstPid = leader;
    for (const CardValue& c : handCards) {
      pool.push_back(c);
      hand.push_back(&pool.back());
      remaining.add(&pool.back());
    }
    std::stable_sort(hand.begin(), hand.end(), ArrangeCardValues{});
    int seat = leader;
    for (const CardValue& c : trickCards) {
      pool.push_back(c);
      trick.emplace_back(&pool.back(), seat);
      seat = helper.nextPlayerId(seat);
    }
    for (const CardValue& c : otherCards) {
      pool.push_back(c);
      remaining.add(&pool.back());
    }
    remaining.sort();
    helper.addToMangeliUtter(2, 3);
    helper.addInfo(3, 2);
    view.playerId = 1;
    view.hand = {hand.data(), hand.size()};
    view.Hakam = hakam;
    view.hasJoker = true;
    view.trick = {trick.data(), trick.size()};
    view.remaining = &remaining;
    view.helper = &helper;
    view.handsPlayed = 3;
  }
};

const std::initializer_list<CardValue> kHand = {{1, 3}, {1, 9},  {1, 12}, {2, 4},  {2, 10},
                                                {3, 5}, {3, 11}, {4, 2},  {4, 13}, {0, 0}};
const std::initializer_list<CardValue> kOthers = {{1, 14}, {2, 14}, {3, 14}, {4, 14}, {3, 13}, {4, 10}};

void BM_DecisionLead(benchmark::State& state) {
  Table t(kHand, 1, {}, kOthers, 0);
  for (auto _ : state) benchmark::DoNotOptimize(bots::ChooseCard(t.view).card);
}
BENCHMARK(BM_DecisionLead);

void BM_DecisionFollow(benchmark::State& state) {
  // Middle seat before the trump: an enemy's 9 of hearts leads the trick.
  Table t(kHand, 4, {{3, 9}}, kOthers, 0);
  for (auto _ : state) benchmark::DoNotOptimize(bots::ChooseCard(t.view).card);
}
BENCHMARK(BM_DecisionFollow);

void BM_DecisionAfterTrump(benchmark::State& state) {
  // Middle seat after the trump (spades): a heart trick with a ten in it,
  // one of the longer paths through the strategy.
  Table t(kHand, 4, {{3, 10}}, kOthers, 4);
  for (auto _ : state) benchmark::DoNotOptimize(bots::ChooseCard(t.view).card);
}
BENCHMARK(BM_DecisionAfterTrump);

void BM_DecisionAfterTrumpLast(benchmark::State& state) {
  Table t(kHand, 2, {{3, 9}, {3, 13}, {4, 5}}, kOthers, 4);
  for (auto _ : state) benchmark::DoNotOptimize(bots::ChooseCard(t.view).card);
}
BENCHMARK(BM_DecisionAfterTrumpLast);

// A whole deal: args are the pack count (4, 6, 8 seats for 2, 3, 4 packs),
// jokers, and the mode (0 hide, 1 katte).
void BM_PlainDeal(benchmark::State& state) {
  bots::PlainDealConfig config;
  config.deckCount = int(state.range(0));
  config.hasJoker = state.range(1) != 0;
  config.mode = Enums::GameMode(state.range(2));
  bots::PlainDealer dealer;
  engine::Random::seed(7);
  int seat = 1;
  for (auto _ : state) {
    config.dealer = seat;
    seat = seat % 8 + 1;
    benchmark::DoNotOptimize(dealer.play(config).tens);
  }
}
BENCHMARK(BM_PlainDeal)
    ->ArgNames({"packs", "joker", "mode"})
    ->Args({1, 0, 0})
    ->Args({1, 0, 1})
    ->Args({2, 1, 0})
    ->Args({2, 1, 1})
    ->Args({3, 1, 0})
    ->Args({3, 1, 1})
    ->Args({4, 1, 0})
    ->Args({4, 1, 1});

}  // namespace

BENCHMARK_MAIN();
