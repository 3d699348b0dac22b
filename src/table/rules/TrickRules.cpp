/*
 * Decides who holds a trick and adjusts its jokers in place. GetMaxTrickMove and getTrickWinner
 * both rest on winnerIndex, so the order of jokers, trump and led suit is fixed in one spot.
 * settleJokers repeats that decision over trial joker states. A Move points to its card, so what
 * settleJokers and ignoreJokers write is seen by every holder of that card.
 */
#include "table/rules/TrickRules.h"

#include <vector>

namespace TrickRules {

int winnerIndex(std::span<const Move> trick, int hakam, bool hasJoker) {
  if (trick.empty()) return -1;
  const int n = int(trick.size());
  if (hasJoker) {
    int last = -1;
    for (int i = 0; i < n; ++i)
      if (trick[i].CV->isJoker()) last = i;
    if (last >= 0) return last;
  }
  if (hakam != 0) {
    int best = -1;
    int bestRank = 0;
    for (int i = 0; i < n; ++i) {
      const CardValue& c = *trick[i].CV;
      if (c.Suit == hakam && c.Rank >= bestRank) {
        best = i;
        bestRank = c.Rank;
      }
    }
    if (best >= 0) return best;
  }
  int best = 0;
  const int led = trick[0].CV->Suit;
  // A led dead joker makes both the led suit and the starting rank -1, so only another dead joker
  // can match it here.
  int bestRank = trick[0].CV->Rank;
  for (int i = 1; i < n; ++i) {
    const CardValue& c = *trick[i].CV;
    if (c.Suit == led && c.Rank >= bestRank) {
      best = i;
      bestRank = c.Rank;
    }
  }
  return best;
}

const Move* GetMaxTrickMove(std::span<const Move> trick, int hakam, bool hasJoker) {
  const int at = winnerIndex(trick, hakam, hasJoker);
  return at < 0 ? nullptr : &trick[std::size_t(at)];
}

int getTrickWinner(std::span<const Move> trick, int hakam, bool hasJoker) {
  const Move* best = GetMaxTrickMove(trick, hakam, hasJoker);
  return best ? best->playerID : 0;
}

bool containsMindi(std::span<const Move> trick) {
  for (const Move& m : trick)
    if (m.CV->Rank == 10) return true;
  return false;
}

void ignoreJokers(std::span<Move> trick) {
  for (Move& m : trick)
    if (m.CV->isJoker()) *m.CV = CardValue(-1, -1);
}

bool settleJokers(std::span<Move> trick, int hakam, int takerSeat) {
  const auto isDead = [](const CardValue& c) { return c.Suit == -1 && c.Rank == -1; };
  std::vector<CardValue*> jokers;
  std::vector<CardValue> before;
  int dead = 0;
  for (Move& m : trick)
    if (m.CV->isJoker() || isDead(*m.CV)) {
      jokers.push_back(m.CV);
      before.push_back(*m.CV);
      dead += isDead(*m.CV) ? 1 : 0;
    }
  if (getTrickWinner(trick, hakam, true) == takerSeat) return true;
  const int count = int(jokers.size());
  // Without a trump no joker has died.
  const int most = hakam == 0 ? 0 : count;
  // The k nearest to the jokers dead now first.
  for (int step = 0; step <= count; ++step)
    for (const int k : {dead - step, dead + step}) {
      // With one dead of three and a trump fixed, the counts tried are 1, 1, 0, 2, 3; the repeat
      // at step 0 changes nothing.
      if (k < 0 || k > most) continue;
      // The jokers were gathered in play order, so the first k are the earliest played. Each trial
      // rewrites them all, which clears the one before.
      for (int i = 0; i < count; ++i) *jokers[std::size_t(i)] = i < k ? CardValue(-1, -1) : CardValue(0, 0);
      if (getTrickWinner(trick, hakam, true) == takerSeat) return true;
    }
  // The trials wrote into the cards themselves, so a failed search must restore them.
  for (int i = 0; i < count; ++i) *jokers[std::size_t(i)] = before[std::size_t(i)];
  return false;
}

}  // namespace TrickRules
