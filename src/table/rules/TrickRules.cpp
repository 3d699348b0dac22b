#include "table/rules/TrickRules.h"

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

}  // namespace TrickRules
