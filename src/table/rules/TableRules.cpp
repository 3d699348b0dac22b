/*
 * Turns a pack count into a table and works out who sits, draws and deals there. The dealer comes
 * from creatRandomCards and chooseFirstDealer, or from nextDealer, and seatForCard counts on from
 * that seat. Nothing is stored here, but drawBotAvatars and creatRandomCards take numbers from
 * engine::Random, so their results depend on the draws made before them.
 */
#include "table/rules/TableRules.h"

#include "engine/Random.h"

namespace MathUtil {

int getNextPlayerId(int current, int noOfPlayer) {
  if (noOfPlayer <= 0) return current;
  // At four seats, 3 gives 4 % 4 = 0, which is read as seat 4; 4 gives 1.
  const int next = (current + 1) % noOfPlayer;
  return next == 0 ? noOfPlayer : next;
}

}  // namespace MathUtil

namespace TableRules {

TableShape tableShape(int deckCount) {
  switch (deckCount) {
    case 1:
    case 2:
      return {deckCount, 4};
    case 3:
      return {3, 6};
    case 4:
      return {4, 8};
    default:
      return {1, 4};
  }
}

int teamOf(int seatId) { return seatId % 2 == 0 ? kTeamHuman : kTeamOpponents; }

bool isHumansTeam(int seatId) { return teamOf(seatId) == kTeamHuman; }

int trickAreaTemplate(int noOfPlayer) {
  if (noOfPlayer == 8) return 2;
  if (noOfPlayer == 6) return 1;
  return 0;
}

std::vector<int> drawBotAvatars(int botCount, int avatarCount) {
  std::vector<int> pool;
  for (int d = 4; d < avatarCount; ++d) pool.push_back(d);
  std::vector<int> dp;
  for (int i = 0; i < botCount && !pool.empty(); ++i) {
    const int at = engine::Random::Range(0, int(pool.size()));
    dp.push_back(pool[std::size_t(at)]);
    // Removing the drawn entry prevents a repeat and shortens the range of the next draw.
    pool.erase(pool.begin() + at);
  }
  return dp;
}

std::vector<std::string> splitPlayerNames(std::string_view playerNamesString) {
  std::vector<std::string> names;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = playerNamesString.find(',', from);
    // The piece after the last comma is stored before the loop ends, so "a,,b" gives three entries
    // and text without a comma gives one.
    names.emplace_back(playerNamesString.substr(
        from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return names;
}

std::vector<CardValue> creatRandomCards(int noOfPlayer) {
  std::vector<int32_t> ranks;
  for (int32_t r = 2; r <= 14; ++r) ranks.push_back(r);
  std::vector<CardValue> cards;
  for (int i = 0; i < noOfPlayer && !ranks.empty(); ++i) {
    // The suit is drawn before the rank; swapping the two would change the cards a given random
    // sequence yields.
    const int32_t suit = engine::Random::Range(1, 5);
    const int at = engine::Random::Range(0, int(ranks.size()));
    cards.emplace_back(suit, ranks[std::size_t(at)]);
    ranks.erase(ranks.begin() + at);
  }
  return cards;
}

int chooseFirstDealer(std::span<const CardValue> drawCards) {
  int32_t best = 0;
  int chosen = 1;
  for (std::size_t i = 0; i < drawCards.size(); ++i) {
    if (drawCards[i].Rank >= best) {
      best = drawCards[i].Rank;
      chosen = int(i) + 1;
    }
  }
  return chosen;
}

int nextDealer(int dealerPlyayerId, int noOfPlayer) {
  return MathUtil::getNextPlayerId(dealerPlyayerId, noOfPlayer);
}

// The remainder is taken twice because C++ keeps the sign of a negative one. At four seats, dealer
// 8 gives seat 4 for card 0 and seat 1 for card 1; dealer 0 also gives seat 4 for card 0.
int seatForCard(int cardIndex, int dealerPlyayerId, int noOfPlayer) {
  // A table without seats would divide by zero below.
  if (noOfPlayer <= 0) return dealerPlyayerId;
  // The dealer may still carry a seat number from a larger table; it is
  // taken as the seat it wraps to, as getNextPlayerId does.
  return ((dealerPlyayerId - 1 + cardIndex) % noOfPlayer + noOfPlayer) % noOfPlayer + 1;
}

std::vector<int> dealingOrder(int dealerPlyayerId, int noOfPlayer) {
  std::vector<int> order;
  order.reserve(std::size_t(kCardsPerSeat * noOfPlayer));
  for (int k = 0; k < kCardsPerSeat * noOfPlayer; ++k)
    order.push_back(seatForCard(k, dealerPlyayerId, noOfPlayer));
  return order;
}

std::string deckCountText(int deckCount) { return std::to_string(deckCount); }

std::string_view gameModeKey(Enums::GameMode mode) {
  return mode == Enums::GameMode::Katte ? "info_katte" : "info_hide";
}

std::string_view jokerKey(bool hasJoker) { return hasJoker ? "info_joker" : ""; }

}  // namespace TableRules
