/*
 * Plays seeded duplicate deals between an expert team and classic players and sums up the results.
 * PlayMatchPair runs PlayMatchDeal twice from one pair seed, with separate random streams for the
 * stock and dealer, the classic seats and each expert choice. A DealState carries the deal to its
 * end, while expert seats decide from a view of it. MatchTally gathers the pairs and works out
 * shares, an interval and timings when asked.
 */
#include "bots/rules/ExpertMatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bots/rules/DealState.h"
#include "engine/Random.h"
#include "table/rules/Deck.h"

namespace bots {

namespace {

// Both multipliers are odd and each xor-shift can be undone, so two different inputs never give
// the same output.
uint64_t mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

bool isExpert(const MatchTable& table, int seat, int expertTeam, int n) {
  if ((seat & 1) != expertTeam) return false;
  if (!table.mixed) return true;
  // Mixed: the team's first seat is the expert (seat 1 or seat 2).
  (void)n;
  return seat == (expertTeam == 1 ? 1 : 2);
}

// Equal cards from several decks are interchangeable, so the first match will do. An absent card
// also gives 0, so pass only cards of this hand.
int indexOf(const DealState& d, int seat, const CardValue& card) {
  const auto hand = d.hand(seat);
  for (std::size_t i = 0; i < hand.size(); ++i)
    if (*hand[i] == card) return int(i);
  return 0;
}

}  // namespace

uint64_t MatchPairSeed(uint64_t runSeed, int pair) { return mix(runSeed + 0x9e3779b97f4a7c15ULL * uint64_t(pair)); }

MatchDeal PlayMatchDeal(const MatchTable& table, uint64_t pairSeed, int expertTeam, std::vector<float>* moveMs,
                        int64_t* playouts) {
  DealState d;
  uint64_t print = 0;
  {
    // The pair's stock and dealer: the same for both deals of the pair.
    engine::ScopedRandomSeed scope(pairSeed);
    RemainingCards lists;
    Deck deck(table.deckCount, table.hasJoker, lists);
    std::vector<CardValue> stock;
    for (const CardValue* c : deck.cardValuesList()) {
      stock.push_back(*c);
      // The last value feeds the next step, so the print depends on the cards' order too.
      print = mix(print ^ uint64_t(c->Suit * 16 + c->Rank));
    }
    const int n = table.deckCount == 4 ? 8 : table.deckCount == 3 ? 6 : 4;
    const int dealer = engine::Random::Range(1, n + 1);
    d.deal(table.deckCount, table.hasJoker, table.mode, dealer, stock);
  }
  // The classic seats' own draws, apart from the deal's.
  engine::ScopedRandomSeed scope(mix(pairSeed ^ (0x5bd1e995ULL + uint64_t(expertTeam))));
  uint64_t choice = 0;
  const auto expertSeed = [&] { return mix(pairSeed * 31 + uint64_t(expertTeam) * 1000003 + ++choice); };
  const auto timed = [&](auto&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    ExpertDecision e = f();
    const auto t1 = std::chrono::steady_clock::now();
    if (moveMs) moveMs->push_back(float(std::chrono::duration<double, std::milli>(t1 - t0).count()));
    if (playouts) *playouts += e.playouts;
    return e;
  };
  const int n = d.N();
  // As at a table of expert players: the expert seats are not classic ones.
  const auto mark = [&](ExpertView& w) {
    // Seat s is bit s - 1: with experts on seats 1 and 3, a mask of 1111 becomes 1010. Each new
    // view needs this again.
    for (int s = 1; s <= n; ++s)
      if (isExpert(table, s, expertTeam, n)) w.classicSeats = uint8_t(w.classicSeats & ~(1u << (s - 1)));
  };
  if (d.mustHide()) {
    const int dealer = d.dealer();
    if (isExpert(table, dealer, expertTeam, n)) {
      ExpertView v = d.view(dealer);
      mark(v);
      const ExpertDecision e = timed([&] { return ExpertChooseCardToHide(v, expertSeed(), table.budget); });
      d.hide(indexOf(d, dealer, e.card));
    } else {
      d.classicHide();
    }
  }
  while (!d.over()) {
    const int seat = d.toPlay();
    if (!isExpert(table, seat, expertTeam, n) || d.hand(seat).empty()) {
      d.playClassic();
      continue;
    }
    ExpertView v = d.view(seat);
    mark(v);
    ExpertDecision e = timed([&] { return ExpertChooseCard(v, expertSeed(), table.budget); });
    if (e.openHiddenCard) {
      // The old view predates the opened card, so a new one is taken and marked. The second search
      // gets its own seed and counts as another move.
      d.openHidden();
      v = d.view(seat);
      mark(v);
      e = timed([&] { return ExpertChooseCard(v, expertSeed(), table.budget); });
    }
    if (!e.hasCard) {
      d.playClassic();
      continue;
    }
    d.play(indexOf(d, seat, e.card), e.declaredHakam);
  }
  MatchDeal r;
  r.expertWon = d.winnerTeam() == expertTeam;
  r.expertTens = d.tens()[std::size_t(expertTeam)];
  r.totalTens = d.tens()[0] + d.tens()[1];
  r.expertTricks = d.tricks()[std::size_t(expertTeam)];
  r.dealer = d.dealer();
  r.stockPrint = print;
  return r;
}

MatchPair PlayMatchPair(const MatchTable& table, uint64_t pairSeed) {
  MatchPair p;
  p.deals[0] = PlayMatchDeal(table, pairSeed, 1, &p.moveMs, &p.playouts);
  p.deals[1] = PlayMatchDeal(table, pairSeed, 0, &p.moveMs, &p.playouts);
  return p;
}

void MatchTally::add(const MatchPair& pair) {
  ++pairs_;
  // A pair scores 0, 0.5 or 1 and is one sample, because its two deals share their cards and are
  // not independent.
  const double x = (int(pair.deals[0].expertWon) + int(pair.deals[1].expertWon)) / 2.0;
  sum_ += x;
  sumSq_ += x * x;
  for (const MatchDeal& d : pair.deals) {
    tens_ += d.expertTens;
    totalTens_ += d.totalTens;
  }
  playouts_ += pair.playouts;
  moveMs_.insert(moveMs_.end(), pair.moveMs.begin(), pair.moveMs.end());
}

MatchSummary MatchTally::summary() const {
  MatchSummary s;
  s.pairs = pairs_;
  if (pairs_ == 0) return s;
  const double mean = sum_ / pairs_;
  // Sample variance over pairs, held at 0 or above against rounding. Pairs scoring 1, 0.5, 0.5 and
  // 1 give mean 0.75, variance 0.083 and half-width 0.28, so the interval is 0.47 to 1 after
  // clamping. A single pair gives an interval of no width.
  const double var = pairs_ > 1 ? std::max(0.0, (sumSq_ - pairs_ * mean * mean) / (pairs_ - 1)) : 0;
  const double half = 1.96 * std::sqrt(var / pairs_);
  s.dealShare = mean;
  s.ciLow = std::max(0.0, mean - half);
  s.ciHigh = std::min(1.0, mean + half);
  s.tenShare = totalTens_ > 0 ? double(tens_) / double(totalTens_) : 0;
  // Every deal moves one stake per seat from the losing team to the winning
  // one: the coins follow the deals.
  s.coinShare = mean;
  s.moves = int64_t(moveMs_.size());
  if (!moveMs_.empty()) {
    std::vector<float> t = moveMs_;
    const auto at = [&](double q) {
      // Nearest rank: for 200 moves, 0.99 gives index 197. nth_element reorders its input, hence
      // the copy.
      const std::size_t k = std::min(t.size() - 1, std::size_t(q * double(t.size() - 1) + 0.5));
      std::nth_element(t.begin(), t.begin() + std::ptrdiff_t(k), t.end());
      return double(t[k]);
    };
    s.medianMoveMs = at(0.5);
    s.p99MoveMs = at(0.99);
    s.playoutsPerMove = double(playouts_) / double(moveMs_.size());
  }
  return s;
}

}  // namespace bots
