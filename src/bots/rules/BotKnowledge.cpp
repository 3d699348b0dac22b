/*
 * Resets and updates the per-seat record, ignoring writes for a seat outside 1 to N.
 */
#include "bots/rules/BotKnowledge.h"

#include "table/rules/TableRules.h"

namespace bots {

void BotKnowledge::setUp(int noOfPlayer) {
  // The clamp keeps seat id - 1 inside the fixed arrays: a request for 10 seats gives N = 8.
  N = noOfPlayer < 1 ? 1 : (noOfPlayer > kMaxSeats ? kMaxSeats : noOfPlayer);
  Teams[0].clear();
  Teams[1].clear();
  for (int i = 1; i <= N; ++i) {
    MangeliUtter[std::size_t(i - 1)] = 0;
    Teams[std::size_t(i & 1)].push_back(i);
  }
  for (auto& s : noCards) s.clear();
}

void BotKnowledge::addToMangeliUtter(int suit, int pId) {
  if (validSeat(pId)) MangeliUtter[std::size_t(pId - 1)] = suit;
}

void BotKnowledge::addInfo(int suit, int pId) {
  if (validSeat(pId)) noCards[std::size_t(pId - 1)].add(suit);
}

int BotKnowledge::nextPlayerIdWrapped(int current) const {
  return N > 0 ? MathUtil::getNextPlayerId(current, N) : 0;
}

}  // namespace bots
